// The exchanges without a contest of one move: the punches exchange with its four outcomes, the
// rests, doing nothing and letting a downed opponent up.
#include <gtest/gtest.h>

#include "Errors.h"
#include "MechanicsFixture.h"

namespace zvk {
namespace {

class PlainActionsTest : public test::MechanicsTest {
 protected:
  PlainActionsTest() {
    // Whole-number ratings for both: AttackRating 4.5 - 0.5 = 4, DefenseRating 2.5 + 2 - 10/6
    // + 1/6 = 3; DamageRating 5 + 1 = 6.
    for (TFighter* f : {A.get(), B.get()}) {
      f->AttackBonus = -0.5;
      f->DefenseBonus = 1.0 / 6;
    }
    Utils->PunchExchange = {
        "%a1 and %d1 trade;%a1 lands on %d1;4;3;2;1;Both land, %a1 and %d1;5;2;6;3;"
        "%a1 misses %d1;7;0;8"};
  }

  // One score after its rating (4 to attack, 3 to defend): UR(10) main, the extra term picked by
  // Random(4) with UR(5), then D.
  void Score(int main, int extra, int die) {
    UR(10, main);
    Draw(0, 4);
    UR(5, extra);
    Die(die);
  }
  // The four scores: a1 = 4 + 6 + 3 + 1 = 14, a2 = 14, d1 = 3 + 6 + 3 + 1 = 13, d2 = 13.
  void FourScores() {
    for (int i = 0; i < 4; ++i)
      Score(6, 3, 1);
  }
  // A one-line move list drawn through SelectMove: the line, then the head part its location 0
  // stands for.
  void Move() {
    Draw(0, 1);
    Draw(0, 8);
  }
  const TStatistic& Stats(int slot) const { return Bout->Statistics[static_cast<size_t>(slot)]; }
};

TEST_F(PlainActionsTest, PunchesExchangeOutcomes) {
  struct Case {
    const char* name;
    int bellA1, bellD2, bellA2, bellD1;
    const char* text;
    int thrownA, landedA, thrownB, landedB;
    double healthA, healthB;
    const char* trace;  // the outcome's trace line, or empty
  };
  // Damage 6 x (14 - 13) = 6 takes 6 / 25 of health. The line tells the blows a fan sees: at the
  // fixture's Toughness of 10 (full health 50) 0.24 is under a hundredth of it, and whatever the
  // draws, the line says nothing got through; at a Toughness of 4 (full health 20; the health
  // stays 50, so the draws are the same) it is more than a hundredth, and the line tells who
  // landed. The punch counts are those of the line told, and so are the damage and the checks:
  // blows too light to see do no harm.
  for (const double toughness : {10.0, 4.0})
    for (Case c :
         {Case{"the first lands", 5, 3, 3, 3, "Ann Alpha lands on Bea Beta", 4, 3, 2, 1, 50, 49.76,
               "[ActPunchesExchange] 0"},
          Case{"the second lands", 3, 3, 5, 3, "Bea Beta lands on Ann Alpha", 2, 1, 4, 3, 49.76, 50,
               "[ActPunchesExchange] 1"},
          Case{"both land", 5, 3, 5, 3, "Both land, Ann Alpha and Bea Beta", 5, 2, 6, 3, 49.76,
               49.76, "[ActPunchesExchange] 2"},
          Case{"neither lands", 3, 3, 3, 3, "Ann Alpha misses Bea Beta", 7, 0, 8, 0, 50, 50, ""}}) {
      SCOPED_TRACE(std::string(c.name) + " at Toughness " + std::to_string(toughness));
      A->Toughness = B->Toughness = toughness;
      Engine.ClearPBP();
      Log.LogLines.clear();
      Bout->Statistics = {};
      A->Health = B->Health = 50;
      Engine.State.MoveName.clear();
      Engine.State.MoveLocation = 7;
      Engine.State.CurrentMove = "previous;move";
      Draw(0, 1);  // the line
      FourScores();
      Bell(14, c.bellA1);
      Bell(13, c.bellD2);
      Bell(14, c.bellA2);
      Bell(13, c.bellD1);
      Engine.State.MoveLocationName = "previous place";
      const bool told = toughness < 5;  // else the line of neither landing, and its counts
      if (*c.trace && told) {
        // The bigger blow (the defender's side on a tie) lands on a head part drawn as for an
        // unspecified location (Random(8) + 1: 7, the nose), then goes through the finish checks:
        // the knockout check's UR(health / 5), then the injury and the cut checks.
        Draw(6, 8);
        Draw(0, 4);
        NoWound();
        NoWound();
      }
      Engine.ActPunchesExchange(*A, *B);
      EXPECT_EQ(Engine.PlayByPlay(),
                (TStrings{"Ann Alpha and Bea Beta trade",
                          toughness < 5 ? c.text : "Ann Alpha misses Bea Beta"}));
      EXPECT_EQ(Stats(0).PunchesThrown, told ? c.thrownA : 7);
      EXPECT_EQ(Stats(0).PunchesLanded, told ? c.landedA : 0);
      EXPECT_EQ(Stats(1).PunchesThrown, told ? c.thrownB : 8);
      EXPECT_EQ(Stats(1).PunchesLanded, told ? c.landedB : 0);
      EXPECT_DOUBLE_EQ(A->Health, told ? c.healthA : 50);
      EXPECT_DOUBLE_EQ(B->Health, told ? c.healthB : 50);
      EXPECT_EQ(Engine.State.MoveName, "Punches");
      // The exchange leaves the current move alone; a blow that lands has a place of its own, so
      // a cut or injury line names where the punch landed, not the previous move's place.
      EXPECT_EQ(Engine.State.CurrentMove, "previous;move");
      const bool blow = *c.trace && told;
      EXPECT_EQ(Engine.State.MoveLocation, blow ? 0 : 7);
      EXPECT_EQ(Engine.State.MoveLocationName, blow ? Engine.MiscLine(26) : "previous place");
      EXPECT_TRUE(Traced("[ActPunchesExchange] "));
      if (blow) {
        EXPECT_TRUE(Traced(c.trace));
      } else {
        EXPECT_FALSE(Traced("[DamageFighter] 6,00"));
      }
      EXPECT_EQ(Rnd.Remaining(), 0u);
    }
}

TEST_F(PlainActionsTest, PunchesExchangeLineThatCannotBePlayedIsSkipped) {
  for (const TStrings& list : {TStrings{}, TStrings{"a;b;1;2;3;4;c;5;6;7;8;d;9;10"},
                               TStrings{"a;b;1;2;3;4;c;5;6;7;8;d;9;;10"}}) {
    SCOPED_TRACE(list.empty() ? "empty list" : list[0]);
    Engine.ClearPBP();
    Utils->PunchExchange = list;
    if (!list.empty()) Draw(0, 1);
    Engine.ActPunchesExchange(*A, *B);
    EXPECT_TRUE(Engine.PlayByPlay().empty());
    EXPECT_EQ(Bout->Statistics[0].PunchesThrown, 0);
    EXPECT_TRUE(Traced("[ActPunchesExchange] PunchExchange.txt line of " +
                       std::to_string(list.empty() ? 0 : 14) + " fields skipped"));
  }
}

// The counts of the line told are read before the blows land: a bad one changes nothing.
TEST_F(PlainActionsTest, PunchesExchangeCountThatIsNotANumberRaises) {
  A->Toughness = B->Toughness = 4;  // the first's blows show: the line of one landing is told
  A->Health = B->Health = 50;
  Utils->PunchExchange = {"a;b;x;3;2;1;c;5;2;6;3;d;7;0;8"};
  Draw(0, 1);
  FourScores();
  Bell(14, 5);
  Bell(13, 3);
  Bell(14, 3);
  Bell(13, 3);
  EXPECT_THROW(Engine.ActPunchesExchange(*A, *B), EConvertError);
  EXPECT_DOUBLE_EQ(B->Health, 50);
  EXPECT_EQ(Stats(0).PunchesThrown, 0);
}

TEST_F(PlainActionsTest, RestsRecoverAndEndTheStreak) {
  struct Case {
    const char* name;
    bool down, clinch;
    const char* text;
  };
  Utils->Rest = {"%a1 steps back to breathe"};
  Utils->RestOnGround = {"%a1 rests on the mat"};
  Utils->RestInClinch = {"%a1 leans on %d1"};
  Bout->Referee->BreakClinchTendency = 10;  // never breaks: the rest's own effect alone
  for (Case c : {Case{"standing", false, false, "Ann Alpha steps back to breathe"},
                 Case{"down", true, false, "Ann Alpha rests on the mat"},
                 Case{"in the clinch", false, true, "Ann Alpha leans on Bea Beta"}}) {
    SCOPED_TRACE(c.name);
    Engine.ClearPBP();
    A->OnGround = c.down;
    Engine.State.InClinch = c.clinch;
    Engine.State.GroundPosition = -1;
    A->Health = 30;
    A->Stamina = 20;
    A->InitiativeStreak = 4;
    Move();
    UR(10, 9);
    if (c.clinch) U(10, 10);  // the referee looks, and lets them be
    if (c.clinch)
      Engine.ActRestInClinch(*A, *B);
    else
      Engine.ActRest(*A, *B);
    EXPECT_EQ(Engine.PlayByPlay(), TStrings{c.text});
    EXPECT_DOUBLE_EQ(A->Stamina, 20 + 9 * 0.33);
    EXPECT_EQ(A->Health, 31);
    EXPECT_EQ(A->InitiativeStreak, 0);
    EXPECT_EQ(A->OnGround, c.down);
    EXPECT_EQ(Engine.State.InClinch, c.clinch);
  }
  EXPECT_TRUE(Traced("[ActRest] Ann Alpha"));
  EXPECT_TRUE(Traced("[ActRestInClinch] Ann Alpha"));

  // Capped at the pools' maxima.
  A->OnGround = false;
  A->Health = 50;
  A->Stamina = 49;
  Move();
  UR(10, 10);
  Engine.ActRest(*A, *B);
  EXPECT_EQ(A->Health, 50);
  EXPECT_EQ(A->Stamina, 50);
}

TEST_F(PlainActionsTest, RestInTheClinchMayBeBrokenByTheReferee) {
  Utils->RestInClinch = {"%a1 leans on %d1"};
  Utils->RefBreakClinch = {"Break!"};
  Bout->Referee->BreakClinchTendency = 5;
  Engine.State.InClinch = true;
  Move();
  UR(10, 6);
  U(10, 6);
  Draw(0, 1);
  Engine.ActRestInClinch(*A, *B);
  EXPECT_FALSE(Engine.State.InClinch);
  EXPECT_EQ(Engine.PlayByPlay(), (TStrings{"Ann Alpha leans on Bea Beta", "Break!"}));
}

TEST_F(PlainActionsTest, NoActionOnlyWritesItsLine) {
  Utils->NoAction = {"%a1 circles %d1"};
  A->OnGround = true;
  Engine.State.GroundPosition = 2;
  Move();
  Engine.ActNoAction(*A, *B);
  EXPECT_EQ(Engine.PlayByPlay(), TStrings{"Ann Alpha circles Bea Beta"});
  EXPECT_TRUE(A->OnGround);
  EXPECT_EQ(Engine.State.GroundPosition, 2);
  EXPECT_TRUE(Traced("[ActNoAction] Ann Alpha"));
}

TEST_F(PlainActionsTest, AllowingTheOpponentUpStandsBothAndEndsTheGroundPosition) {
  Utils->AllowStandUp = {"%a1 lets %d1 back up"};
  B->OnGround = true;
  Engine.State.TopFighter = 0;
  Engine.State.GroundPosition = 1;
  Engine.State.RearMountHooks = 1;
  Move();
  Engine.ActAllowToStand(*A, *B);
  EXPECT_EQ(Engine.PlayByPlay(), TStrings{"Ann Alpha lets Bea Beta back up"});
  EXPECT_FALSE(A->OnGround);
  EXPECT_FALSE(B->OnGround);
  EXPECT_EQ(Engine.State.GroundPosition, -1);
  EXPECT_EQ(Engine.State.RearMountHooks, -1);
  EXPECT_EQ(Engine.State.TopFighter, 0);
  EXPECT_TRUE(Traced("[ActAllowToStand] Ann Alpha"));
}

}  // namespace
}  // namespace zvk
