// The exchange actions on scripted dice: the common course (level, move, scores, failure with its
// counter check, success with damage and the finish checks in each row's order), the damage of
// the rows, the foul penalty and the actions of their own shape.
#include <gtest/gtest.h>

#include "MechanicsFixture.h"

namespace zvk {
namespace {

class ExchangeTest : public test::MechanicsTest {
 protected:
  ExchangeTest() {
    // Whole ratings: AttackRating 4, DefenseRating 3, DamageRating 10.
    A->AttackBonus = -0.5;
    B->DefenseBonus = 1.0 / 6;
    A->DamageBonus = 4;
  }

  // A move record: plain texts (no macro draws), a body location (no location draw).
  static std::string Record(int location, int counter1, int counter2, int successPosition,
                            int failurePosition) {
    return "tries;lands;misses;" + std::to_string(location) + ";0;" + std::to_string(counter1) +
           ";" + std::to_string(counter2) + ";finisher;2;1;0;0;0;" +
           std::to_string(successPosition) + ";" + std::to_string(failurePosition);
  }

  // GetAttackLevel's draws: the attacker's, then the defender's, at their lowest but the dice and
  // the draws on the attack and defence values.
  void ScriptAttackLevel(int attackerDie, double att, int urAtt, int defenderDie, double def,
                         int urDef) {
    UR(10, 6);
    UR(5, 3);
    UR(5, 3);
    Die(attackerDie);
    UR(5, 3);
    UR(att, urAtt);
    UR(10, 6);
    UR(5, 3);
    UR(5, 3);
    Die(defenderDie);
    UR(5, 3);
    UR(def, urDef);
  }
  // Level 1 on values of 10: d = 26 - 28.
  void LevelOne() { ScriptAttackLevel(1, 10, 6, 10, 10, 6); }
  // Level 3 on an attack value of 16: d = 38 - 19.
  void LevelThree() { ScriptAttackLevel(10, 16, 9, 1, 10, 6); }

  // One score: UR(main) coming up urMain, the extra term k coming up urExtra, the die.
  void Score(double main, int urMain, int k, double extra, int urExtra, int die) {
    UR(main, urMain);
    Draw(k, 4);
    UR(extra, urExtra);
    Die(die);
  }

  std::vector<std::string> Lines() const { return Engine.GetPBPLines(); }
};

// A kick at level 3 with R = 10 and d = 4 does 10 x 4 x 3 x 1.5; the fancy kick with the same
// values (its attack less the level) does 11.75 x 4 x 3 + 0.5, whatever the attacker's stamina.
TEST_F(ExchangeTest, KickAndFancyKickDamage) {
  struct Case {
    const char* name;
    int code;
    int urKicks;
    double stamina;
    const char* damage;
    int fancyBonus;
  };
  for (Case c : {Case{"kick", acKick, 9, 50, "[DamageFighter] 180,00", 0},
                 Case{"fancy kick", acFancyKick, 12, 50, "[DamageFighter] 141,50", 20},
                 Case{"fancy kick, exhausted", acFancyKick, 12, 5, "[DamageFighter] 141,50", 20}}) {
    SCOPED_TRACE(c.name);
    A->Kicks = 16;
    A->Stamina = c.stamina;
    A->Statistic.FancyBonus = 0;
    B->Health = 50;
    Log.Clear();
    Utils->Kick3 = {Record(9, 0, 0, 0, 0)};
    Utils->FancyKicks1 = {Record(9, 0, 0, 0, 0)};
    LevelThree();
    Draw(0, 1);                        // the move
    Score(16, c.urKicks, 3, 5, 3, 4);  // 4 + urKicks (- 3) + 3 + 4
    Score(10, 6, 0, 5, 3, 4);          // 3 + 6 + 3 + 4 = 16
    Draw(0, 4);                        // the knockout check's UR(health / 5)
    NoWound();                         // injury
    NoWound();                         // cut
    Engine.RunAction(c.code, *A, *B);
    EXPECT_TRUE(Traced(c.damage));
    EXPECT_EQ(A->Statistic.FancyBonus, c.fancyBonus);
    EXPECT_EQ(Rnd.Remaining(), 0u);
  }
  EXPECT_EQ(Bout->Statistics[0].KicksThrown, 6);
  EXPECT_EQ(Bout->Statistics[0].KicksLanded, 3);
}

// Ties go to the defender. A failure while a counter runs clears the flag and applies the failure
// position without asking whether the defender counters; the level's points stay with the
// attacker.
TEST_F(ExchangeTest, FailureOfACounterClearsTheFlagAndAppliesTheFailurePosition) {
  Utils->Punch1 = {Record(9, 1, 1, 0, 3)};
  Engine.State.CounterAttacking = true;
  LevelOne();
  Draw(0, 1);
  Score(10, 6, 0, 5, 3, 4);  // 4 + 6 + 3 + 4 = 17
  Score(10, 7, 0, 5, 3, 4);  // 3 + 7 + 3 + 4 = 17
  Engine.RunAction(acPunch, *A, *B);
  EXPECT_FALSE(Engine.State.CounterAttacking);
  EXPECT_TRUE(A->OnGround);
  EXPECT_FALSE(B->OnGround);
  EXPECT_EQ(Engine.State.TopFighter, 1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"tries", "misses"}));
  EXPECT_EQ(A->StrikingScore[1], 2);
  EXPECT_EQ(Bout->Statistics[0].PunchesThrown, 2);
  EXPECT_EQ(Bout->Statistics[0].PunchesLanded, 0);
}

// With level 2, R = 10, s = 30 and t = 22 the punch does 10 x 8 x 2; a landed punch adds its
// StrikesLanded, and the standing strike checks its finish after the position change.
TEST_F(ExchangeTest, LandedPunchDamagesThenMovesThenChecksTheFinish) {
  A->Punches = 16;
  Utils->Punch2 = {Record(9, 0, 0, 2, 0)};
  ScriptAttackLevel(1, 16, 9, 5, 10, 6);  // d 6: level 2
  Draw(0, 1);
  Score(16, 16, 0, 5, 3, 7);  // 4 + 16 + 3 + 7 = 30
  Score(10, 6, 0, 5, 3, 10);  // 3 + 6 + 3 + 10 = 22
  Draw(0, 4);                 // knockout check
  NoWound();
  NoWound();
  Engine.RunAction(acPunch, *A, *B);
  std::vector<std::string> order;
  for (const std::string& t : Traces())
    if (t.rfind("[DamageFighter]", 0) == 0 || t.rfind("[ProcessAfterMovePosition]", 0) == 0 ||
        t == "[CheckInjury] " || t == "[CheckCut] ")
      order.push_back(t);
  EXPECT_EQ(order,
            (std::vector<std::string>{"[DamageFighter] 160,00", "[ProcessAfterMovePosition] 2",
                                      "[CheckInjury] ", "[CheckCut] "}));
  EXPECT_TRUE(B->OnGround);
  EXPECT_FALSE(A->OnGround);
  EXPECT_EQ(Bout->Statistics[0].PunchesLanded, 1);
}

// Ground and pound checks the finish before the position change, and a landed one resets the
// attacker's ground inactivity; a failed one raises it.
TEST_F(ExchangeTest, GroundStrikeChecksTheFinishBeforeThePosition) {
  A->OnGround = B->OnGround = true;
  Engine.State.GroundPosition = 1;  // full mount: +5 to the attack
  Engine.State.TopFighter = 0;
  A->GroundInactivity = 3;
  Utils->GnP1 = {Record(9, 0, 0, 1, 0)};
  LevelOne();
  Draw(0, 1);
  Score(10, 6, 0, 5, 3, 4);  // 4 + 5 + 6 + 3 + 4 = 22
  Score(10, 6, 0, 5, 3, 4);  // 3 + 6 + 3 + 4 = 16
  Draw(0, 4);
  NoWound();
  NoWound();
  Engine.RunAction(acGnP, *A, *B);
  std::vector<std::string> order;
  for (const std::string& t : Traces())
    if (t.rfind("[DamageFighter]", 0) == 0 || t.rfind("[ProcessAfterMovePosition]", 0) == 0 ||
        t == "[CheckInjury] " || t == "[CheckCut] ")
      order.push_back(t);
  EXPECT_EQ(order, (std::vector<std::string>{"[DamageFighter] 60,00", "[CheckInjury] ",
                                             "[CheckCut] ", "[ProcessAfterMovePosition] 1"}));
  EXPECT_EQ(A->GroundInactivity, 0);
  EXPECT_EQ(Bout->Statistics[0].GroundStrikesLanded, 1);
}

}  // namespace
}  // namespace zvk
