// Initiative: the stand-up and ground contests with their draw order, ties, streak caps and pain,
// and the ground-strike bonus by position.
#include <gtest/gtest.h>

#include "MechanicsFixture.h"
#include "Numbers.h"

namespace zvk {
namespace {

// Every attribute 10: InitiativeRating 2.5 + 10/6 + streak, OverallPercent / 8 = 6.25. The
// fighter in slot 1 has 6 more effective Control, so his first bell draws from 14 (slot 0's from
// 12): a draw taken out of turn fails the script.
class InitiativeTest : public test::MechanicsTest {
 public:
  struct Side {
    int bell;  // value of every bell draw
    int roll;
    int streak = 0;
    double health = 50;
    double stamina = 50;
  };

 protected:
  InitiativeTest() { B->Modifiers[atControl] = 6; }

  void Prepare(TFighter& f, const Side& s) {
    f.InitiativeStreak = s.streak;
    f.Health = s.health;
    f.Stamina = s.stamina;
  }
  int FirstBellN(const TFighter& f) const { return &f == A.get() ? 12 : 14; }
  void ScriptStandUp(const TFighter& f, const Side& s) {
    Bell(FirstBellN(f), s.bell);  // Aggressiveness + Control / 4
    Bell(5, s.bell);              // Agility / 2
    Bell(RoundHalfEven(s.stamina / 10), s.bell);
    Roll(s.roll);
  }
  void ScriptGround(const TFighter& f, const Side& s) {
    Bell(FirstBellN(f), s.bell);
    Bell(RoundHalfEven(s.stamina / 10), s.bell);
    Bell(5, s.bell);  // GroundGame / 2
    Roll(s.roll);
  }

  // Every contest case on the stand-up or the ground contest: both sides scripted slot 0 first,
  // the acting slot and both streaks checked, no draw left over.
  void RunContestCases(bool ground);
};

struct ContestCase {
  const char* name;
  InitiativeTest::Side f0, f1;
  int acting;
  int streak0, streak1;
};

const std::vector<ContestCase>& ContestCases() {
  static const std::vector<ContestCase> cases = {
      {"equal scores go to slot 1", {0, 1}, {0, 1}, 1, 0, 1},
      {"a higher roll wins", {0, 2}, {0, 1}, 0, 1, 0},
      {"the loser drops to 0", {0, 1, 3}, {0, 5, 0}, 1, 0, 1},
      {"a streak of 6 stays at 6", {0, 1, 6}, {0, 1, 0}, 0, 6, 0},
      {"slot 1 at 6 stays at 6", {0, 1, 2}, {0, 1, 6}, 1, 0, 6},
      {"bell draws count", {2, 1}, {0, 1}, 0, 1, 0},
      {"pain counts against the score", {0, 7, 0, 0}, {0, 1}, 1, 0, 1},
      {"no stamina still draws the other terms", {0, 3, 0, 50, 0}, {0, 1}, 0, 1, 0},
  };
  return cases;
}

void InitiativeTest::RunContestCases(bool ground) {
  const auto script = ground ? &InitiativeTest::ScriptGround : &InitiativeTest::ScriptStandUp;
  const auto contest =
      ground ? &TFightEngine::GetGroundInitiative : &TFightEngine::GetStandUpInitiative;
  for (const ContestCase& c : ContestCases()) {
    SCOPED_TRACE(c.name);
    Prepare(*A, c.f0);
    Prepare(*B, c.f1);
    (this->*script)(*A, c.f0);
    (this->*script)(*B, c.f1);
    EXPECT_EQ((Engine.*contest)(*A, *B), c.acting);
    EXPECT_EQ(A->InitiativeStreak, c.streak0);
    EXPECT_EQ(B->InitiativeStreak, c.streak1);
    EXPECT_EQ(Rnd.Remaining(), 0u);
  }
}

TEST_F(InitiativeTest, StandUpContestDrawsSlot0FirstAndUpdatesStreaks) {
  RunContestCases(false);
}

TEST_F(InitiativeTest, GroundContestDrawsSlot0FirstAndUpdatesStreaks) {
  RunContestCases(true);
}

TEST_F(InitiativeTest, TraceLinesCarryEachFightersScore) {
  ScriptStandUp(*A, {0, 1});
  ScriptStandUp(*B, {1, 2});
  Engine.GetStandUpInitiative(*A, *B);
  // 1.5 + 4.17 + 6.25; the ground has no overall-percent term: 1.5 + 4.17.
  B->InitiativeStreak = 0;
  ScriptGround(*A, {0, 1});
  ScriptGround(*B, {0, 1});
  Engine.GetGroundInitiative(*A, *B);
  const std::vector<std::string> expected = {
      "[GetStandUpInitiative] ",
      "[GetStandUpInitiative] Ann Alpha 11,92",
      "[GetStandUpInitiative] Bea Beta 16,42",
      "[GetGroundInitiative] ",
      "[GetGroundInitiative] Ann Alpha 5,67",
      "[GetGroundInitiative] Bea Beta 5,67",
  };
  EXPECT_EQ(Traces(), expected);
}

TEST_F(InitiativeTest, BellOfANegativeArgumentIsZeroWithoutDrawing) {
  A->Modifiers[atAggressiveness] = -20;  // -10 + 10 / 4 < 0
  Bell(5, 0);
  Bell(5, 0);
  Roll(20);
  ScriptStandUp(*B, {0, 1});
  EXPECT_EQ(Engine.GetStandUpInitiative(*A, *B), 0);
}

// Unset hooks (-1, after the opponent takes the back) count as none, never as a penalty.
TEST_F(InitiativeTest, GroundStrikeBonusByPosition) {
  struct Case {
    int position;
    int hooks;
    double bonus;
  };
  for (Case c :
       {Case{0, 2, 6}, Case{0, 1, 3}, Case{0, 0, 0}, Case{0, -1, 0}, Case{1, 2, 5}, Case{2, 0, 1},
        Case{3, 0, -1}, Case{4, 0, 0}, Case{5, 0, -3}, Case{-1, 2, 0}, Case{6, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.position << " " << c.hooks);
    Engine.State.GroundPosition = c.position;
    Engine.State.RearMountHooks = c.hooks;
    EXPECT_DOUBLE_EQ(Engine.GetGroundStrikeBonus(), c.bonus);
  }
}

}  // namespace
}  // namespace zvk
