// Damage, stamina and pain: attack levels, damage with its statistics and round score, tiredness,
// pain bands, stamina loss and recovery from a rocked state.
#include <gtest/gtest.h>

#include "MechanicsFixture.h"

namespace zvk {
namespace {

// Fixture for the damage tests: it inherits MechanicsTest's engine, fighters A and B, bout and
// scripted random source, and only adjusts two bonuses so that every rating used below is a whole
// number.
class DamageTest : public test::MechanicsTest {
 protected:
  DamageTest() {
    // Whole-number ratings keep the score differences away from the rounding halves:
    // AttackRating 4.5 - 0.5 = 4 and DefenseRating 2.5 + 2 - 10/6 + 1/6 = 3.
    A->AttackBonus = -0.5;
    B->DefenseBonus = 1.0 / 6;
  }

  // The attacker's draws then the defender's, all at their lowest but the two dice and the draws
  // on the attack and defence values.
  void ScriptAttackLevel(int attackerDie, double att, int urAtt, int defenderDie, double def,
                         int urDef) {
    // These twelve draws are scripted in the order GetAttackLevel takes them, attacker first; each
    // test then checks Rnd.Remaining() is 0, so any draw added, dropped or reordered shows up as a
    // failure.
    UR(10, 6);  // Aggressiveness
    UR(5, 3);   // Control / 2
    UR(5, 3);   // Conditioning / 2
    Die(attackerDie);
    UR(5, 3);  // Agility / 2
    // Both the bound and the result of the draw on the attack value come from the caller, since
    // the case tables vary them to reach each difference.
    UR(att, urAtt);
    UR(10, 6);  // Control
    UR(5, 3);   // Conditioning / 2
    UR(5, 3);   // Aggressiveness / 2, subtracted
    Die(defenderDie);
    UR(5, 3);  // Agility / 2
    UR(def, urDef);
  }
};

// One attack-level case: the arguments for ScriptAttackLevel, whether the defender starts rocked,
// and the level expected.
struct LevelCase {
  const char* name;
  int attackerDie;
  double att;
  int urAtt;
  int defenderDie;
  double def;
  int urDef;
  bool rocked;
  int level;
};

// With these fighters SA = 19 + die + UR(att) and SD = 12 + die + UR(def) (7 less and SA 10 more
// when the defender is rocked), so each case states its difference d.
TEST_F(DamageTest, AttackLevelByScoreDifferenceAndAttackValue) {
  // Worked examples: "d 5" gives SA 19 + 1 + 9 = 29 against SD 12 + 6 + 6 = 24, so level 1;
  // "rocked defender: d 18" gives SA 19 + 1 + 9 + 10 = 39 against SD 12 - 7 + 10 + 6 = 21, so
  // level 2.
  const std::vector<LevelCase> cases = {
      {"d 5", 1, 16, 9, 6, 10, 6, false, 1},
      {"d 6", 1, 16, 9, 5, 10, 6, false, 2},
      {"d 18", 10, 16, 9, 2, 10, 6, false, 2},
      {"d 19", 10, 16, 9, 1, 10, 6, false, 3},
      {"d 99", 1, 100, 98, 1, 10, 6, false, 3},
      {"d 100", 2, 100, 98, 1, 10, 6, false, 1},
      {"d 210", 10, 200, 200, 1, 10, 6, false, 1},
      {"negative d", 1, 2, 2, 10, 20, 20, false, 1},
      {"level 2 with att 11 falls to 1", 1, 11, 6, 1, 10, 6, false, 1},
      {"level 2 with att 12 stays", 1, 12, 7, 1, 10, 6, false, 2},
      {"level 3 with att 11 falls one step only", 10, 11, 10, 1, 10, 6, false, 2},
      {"level 3 with att 14 falls to 2", 10, 14, 13, 1, 10, 6, false, 2},
      {"rocked defender: d 18", 1, 16, 9, 10, 10, 6, true, 2},
      {"rocked defender: d 19", 1, 16, 9, 9, 10, 6, true, 3},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.name);
    B->Rocked = c.rocked;
    // The fighters persist across the loop, so the score is reset; GetAttackLevel adds level x 2
    // to round 1 on every call.
    A->StrikingScore[1] = 0;
    ScriptAttackLevel(c.attackerDie, c.att, c.urAtt, c.defenderDie, c.def, c.urDef);
    EXPECT_EQ(Engine.GetAttackLevel(*A, *B, c.att, c.def), c.level);
    EXPECT_EQ(Rnd.Remaining(), 0u);
    EXPECT_EQ(A->StrikingScore[1], c.level * 2) << "the level scores whether or not it lands";
    EXPECT_EQ(Traces().back(), "[GetAttackLevel] Ann Alpha");
  }
}

// Moving the bout to round 3 shows that the level's points go to the index of the current round,
// while round 1 stays untouched.
TEST_F(DamageTest, AttackLevelScoresTheBoutsCurrentRound) {
  Bout->Round = 3;
  ScriptAttackLevel(1, 16, 9, 5, 10, 6);
  EXPECT_EQ(Engine.GetAttackLevel(*A, *B, 16, 10), 2);
  EXPECT_EQ(A->StrikingScore[3], 4);
  EXPECT_EQ(A->StrikingScore[1], 0);
}

// One damage case; dealt differs from damage only where a negative blow is counted as 1.
struct DamageCase {
  const char* name;
  double health;
  double damage;
  bool inClinch;
  bool defenderDown;
  double healthAfter;
  int roundScore;
  double dealt;  // what the statistics count
  const char* trace;
};

// The expected values fit a health loss of damage / 25 and a round score of Round(damage / 10),
// with halves going to even: 160 takes 50 to 43.6 for 16 points, 25 scores 2 and 35 scores 4.
TEST_F(DamageTest, DamageLowersHealthFeedsStatisticsAndScoresTheRound) {
  const std::vector<DamageCase> cases = {
      {"plain blow", 50, 160, false, false, 43.6, 16, 160, "[DamageFighter] 160,00"},
      {"score rounds half to even down", 50, 25, false, false, 49, 2, 25, "[DamageFighter] 25,00"},
      {"score rounds half to even up", 50, 35, false, false, 48.6, 4, 35, "[DamageFighter] 35,00"},
      {"negative damage counts as 1", 50, -3, false, false, 49.96, 0, 1, "[DamageFighter] -3,00"},
      {"health below 0 becomes 1", 2, 75, false, false, 1, 8, 75, "[DamageFighter] 75,00"},
      {"a blow does not heal", 0.5, 25, false, false, 0.5, 2, 25, "[DamageFighter] 25,00"},
      {"exactly 0 stays 0", 1, 25, false, false, 0, 2, 25, "[DamageFighter] 25,00"},
      {"in the clinch", 50, 50, true, false, 48, 5, 50, "[DamageFighter] 50,00"},
      {"on the ground", 50, 50, false, true, 48, 5, 50, "[DamageFighter] 50,00"},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Statistics slot 0 belongs to the attacker A and slot 1 to the defender B; they are cleared
    // so that each case's totals stand alone.
    Bout->Statistics = {};
    A->StrikingScore[1] = 0;
    B->Health = c.health;
    B->OnGround = c.defenderDown;
    Engine.State.InClinch = c.inClinch;
    Engine.DamageFighter(*A, *B, c.damage);
    EXPECT_NEAR(B->Health, c.healthAfter, 1e-9);
    EXPECT_EQ(A->StrikingScore[1], c.roundScore);
    EXPECT_DOUBLE_EQ(Bout->Statistics[0].DamageDealt, c.dealt);
    EXPECT_DOUBLE_EQ(Bout->Statistics[1].DamageReceived, c.dealt);
    EXPECT_DOUBLE_EQ(Bout->Statistics[0].DamageReceived, 0);
    EXPECT_DOUBLE_EQ(Bout->Statistics[1].ClinchDamageReceived, c.inClinch ? c.dealt : 0);
    EXPECT_DOUBLE_EQ(Bout->Statistics[1].GroundDamageReceived, c.defenderDown ? c.dealt : 0);
    EXPECT_TRUE(Traced(c.trace));
    // The one-hit record check follows with the blow as it came.
    EXPECT_EQ(Traces().back(), "[checkMoreDamageOneHit] ");
  }
}

// With the roles swapped, the blow of 75 costs A 75 / 25 = 3 health (50 to 47) and is counted in
// the opposite statistics slots.
TEST_F(DamageTest, DamageFollowsTheSlotsWhenTheRolesAreSwapped) {
  Engine.DamageFighter(*B, *A, 75);
  EXPECT_DOUBLE_EQ(Bout->Statistics[1].DamageDealt, 75);
  EXPECT_DOUBLE_EQ(Bout->Statistics[0].DamageReceived, 75);
  EXPECT_DOUBLE_EQ(A->Health, 47);
  EXPECT_EQ(B->StrikingScore[1], 8);  // Round(7.5)
}

// With stamina 25 the score is halved, and halves round to even: 17 gives 8.5, hence 8; 15 gives
// 7.5, hence 8; 13 gives 6.5, hence 6. Stamina 40 with Conditioning lowered by 2 keeps the full
// score.
TEST_F(DamageTest, TirednessScalesByTheStaminaShare) {
  struct Case {
    double stamina;
    double conditioningModifier;
    double score;
    int expected;
  };
  for (Case c : {Case{50, 0, 17, 17}, Case{25, 0, 17, 8}, Case{25, 0, 15, 8}, Case{25, 0, 13, 6},
                 Case{0, 0, 30, 0}, Case{40, -2, 10, 10}, Case{50, 0, -6, -6},
                 // An empty or drained Conditioning gives 0, not a division by zero.
                 Case{50, -10, 17, 0}, Case{50, -12, 17, 0}}) {
    SCOPED_TRACE(testing::Message()
                 << c.stamina << " " << c.conditioningModifier << " " << c.score);
    A->Stamina = c.stamina;
    A->Modifiers[atConditioning] = c.conditioningModifier;
    EXPECT_EQ(Engine.ApplyTiredness(*A, c.score), c.expected);
  }
}

// 10.4 and 10.6 straddle the rounding: Round gives 10, which is pain 10, and 11, which is pain 5.
TEST_F(DamageTest, PainBandsByHealthShare) {
  struct Case {
    double health;
    double toughnessModifier;
    int pain;
  };
  // With Toughness 10 the share a is Round(health).
  for (Case c :
       {Case{50, 0, 0}, Case{46, 0, 0}, Case{45, 0, 1}, Case{31, 0, 1}, Case{30, 0, 2},
        Case{26, 0, 2}, Case{25, 0, 3}, Case{21, 0, 3}, Case{20, 0, 4}, Case{16, 0, 4},
        Case{15, 0, 5}, Case{11, 0, 5}, Case{10, 0, 10}, Case{10.4, 0, 10}, Case{10.6, 0, 5},
        Case{0, 0, 10}, Case{-99, 0, 10}, Case{-100, 0, 0}, Case{25, -5, 0}, Case{100, 10, 0},
        // No Toughness left: the share is 0, so full pain, and no division by zero.
        Case{50, -10, 10}, Case{50, -11, 10}}) {
    SCOPED_TRACE(testing::Message() << c.health << " " << c.toughnessModifier);
    A->Health = c.health;
    A->Modifiers[atToughness] = c.toughnessModifier;
    EXPECT_EQ(Engine.GetPainLevel(*A), c.pain);
  }
}

// The expected values fit a loss of factor x U(10) x 0.1, raised by a tenth for the actor: 0.8 x 6
// x 0.11 = 0.528 against 0.48 for the defender; the loss never takes stamina below 0.
TEST_F(DamageTest, StaminaLossOfActorAndDefender) {
  struct Case {
    double factor;
    bool actor;
    int u;  // U(10), 6..10
    double stamina;
    double after;
  };
  for (Case c :
       {Case{0.8, true, 6, 50, 50 - 0.528}, Case{0.8, true, 10, 50, 50 - 0.88},
        Case{0.8, false, 6, 50, 50 - 0.48}, Case{0.8, false, 10, 50, 50 - 0.8},
        Case{1.2, true, 10, 50, 50 - 1.32}, Case{1, false, 8, 0.5, 0}, Case{1, true, 6, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.factor << " " << c.actor << " " << c.u);
    A->StaminaLossFactor = c.factor;
    A->Stamina = c.stamina;
    // Only this one draw is scripted, so ProcessStaminaLoss must take exactly one draw.
    U(10, c.u);
    Engine.ProcessStaminaLoss(*A, c.actor);
    EXPECT_NEAR(A->Stamina, c.after, 1e-9);
    EXPECT_EQ(Traces().back(), "[ProcessStaminaLoss] Ann Alpha");
  }
}

// The cases fit a roll compared with Toughness rounded half to even: 10.5 becomes 10, so a roll of
// 10 is not below it and the fighter stays rocked; 11.5 becomes 12, so a roll of 11 recovers.
TEST_F(DamageTest, RecoveryFromRockedOnARollBelowToughness) {
  struct Case {
    bool rocked;
    double toughness;
    int roll;  // 0: no roll is made
    bool rockedAfter;
  };
  for (Case c : {Case{true, 20, 19, false}, Case{true, 20, 20, true}, Case{true, 10, 9, false},
                 Case{true, 10, 10, true}, Case{true, 10.5, 10, true}, Case{true, 11.5, 11, false},
                 Case{false, 20, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.rocked << " " << c.toughness << " " << c.roll);
    A->Rocked = c.rocked;
    A->Toughness = c.toughness;
    // A roll is queued only for a rocked fighter; the check that nothing remains then proves one
    // draw when rocked and none otherwise.
    if (c.roll > 0) Roll(c.roll);
    Engine.RecoverFromRocked(*A);
    EXPECT_EQ(A->Rocked, c.rockedAfter);
    EXPECT_EQ(Rnd.Remaining(), 0u);
  }
}

}  // namespace
}  // namespace zvk
