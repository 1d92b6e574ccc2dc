/*
 * Checks TFighter's model: its starting values, the mapping from attribute index to field and
 * modifier slot, the preparation roll, the four combat ratings and their bounds, group percentages
 * and ranking points, health and stamina pools, the per-round score arrays for rounds 1 to 10,
 * point deductions, the foul check and injury texts. Random draws go through TRandomScope, which
 * puts a ScriptedRandom in place for its scope. Each test scripts the values drawn and the n each
 * draw asks for, and Finished confirms that every scripted draw was taken.
 */
#include "Fighter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RandomSource.h"
#include "ScriptedRandom.h"

namespace zvk {
namespace {

using test::ScriptedRandom;

TEST(Fighter, NewFighterStartsEmptyWithCareerStatusTwo) {
  ScriptedRandom dice;
  dice.Then(3, 5);  // n = Round(0/2 + 0) = 0: one draw
  TRandomScope scope(dice);
  TFighter f;
  EXPECT_EQ(f.CareerStatus, 2);
  EXPECT_EQ(f.Preparation, 0);
  for (int i = 0; i < AttributeCount; ++i) {
    EXPECT_EQ(f.Attribute(TAttribute(i)), 0);
    EXPECT_EQ(f.Modifiers[i], 0);
  }
  EXPECT_EQ(f.History.Count(), 0);
  // Preparation is 0 after construction and 68 once a rating is read, so the first rating rolls
  // it: 3 drawn plus 65 gives 68.
  EXPECT_EQ(f.AttackRating(), 0);
  EXPECT_EQ(f.Preparation, 68);
  EXPECT_TRUE(dice.Finished());
}

// Attribute(i) must name the same field as the matching Effective...() and the modifier slot.
TEST(Fighter, AttributeIndexesMatchTheNamedFields) {
  TFighter f;
  for (int i = 0; i < AttributeCount; ++i) {
    f.Attribute(TAttribute(i)) = 100 + i;
    f.Modifiers[i] = 0.5;
  }
  const double effective[AttributeCount] = {
      f.EffectiveStrength(),
      f.EffectiveAgility(),
      f.EffectiveConditioning(),
      f.EffectiveKORes(),
      f.EffectiveToughness(),
      f.EffectivePunches(),
      f.EffectiveKicks(),
      f.EffectiveClinchStriking(),
      f.EffectiveClinchGrappling(),
      f.EffectiveTakedowns(),
      f.EffectiveGnP(),
      f.EffectiveSubmissions(),
      f.EffectiveGroundGame(),
      f.EffectiveAggressiveness(),
      f.EffectiveControl(),
      f.EffectiveHeart(),
      f.EffectiveDodging(),
      f.EffectiveSubDef(),
      f.EffectiveTDDef(),
  };
  for (int i = 0; i < AttributeCount; ++i) {
    EXPECT_EQ(effective[i], 100.5 + i) << i;
    EXPECT_EQ(f.Effective(TAttribute(i)), 100.5 + i) << i;
  }
  EXPECT_EQ(f.ClinchGrappling, 108);
  EXPECT_EQ(f.TDDef, 118);
}

TEST(Fighter, PreparationRollsByCareerStatusAndControlAndHeart) {
  struct Case {
    int status;
    double control, heart;
    int draw;   // every draw returns this
    int draws;  // how many are taken
    int n;      // the n each one asks for
    double result;
  };
  // The draw count is Round(control/2 + heart) + 1, so control 10 and heart 12 give 18 draws. For
  // status 2 the results fit 65 plus the draws: eighteen 4s make 137, which is capped at 100, and
  // eighteen 1s make 83.
  const Case cases[] = {
      {2, 0, 0, 3, 1, 5, 68},                              // one draw for n = 0
      {2, 10, 12, 4, 18, 5, 100},                          // 65 + 72, capped
      {2, 10, 12, 1, 18, 5, 83},  {0, 3, 1, 2, 3, 5, 56},  // 3/2 + 1 = 2.5 rounds to 2: three draws
      {1, 5, 1, 2, 5, 5, 70},                              // 3.5 rounds to 4: five draws
      {3, 0, 0, 4, 1, 5, 64},     {4, 0, 0, 4, 1, 5, 54},
      {7, 10, 12, 4, 18, 0, 0},  // unknown status: Random(0) draws that add nothing
      {-1, 0, 0, 4, 1, 0, 0},     {2, 0, -5, 4, 0, 5, 65},  // negative n: no draws
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "status " << c.status << " control " << c.control << " heart " << c.heart);
    ScriptedRandom dice;
    for (int i = 0; i < c.draws; ++i)
      dice.Then(c.draw, c.n);
    TRandomScope scope(dice);
    TFighter f;
    f.CareerStatus = c.status;
    f.Control = c.control;
    f.Heart = c.heart;
    EXPECT_EQ(f.ComputePreparation(), c.result);
    EXPECT_EQ(f.Preparation, c.result);
    EXPECT_TRUE(dice.Finished());
  }
}

TEST(Fighter, AbsurdHeartDoesNotHangThePreparationRoll) {
  ScriptedRandom dice;
  dice.ThenAlways(0);
  TRandomScope scope(dice);
  TFighter f;
  f.Heart = 1e12;
  // Draws of 0 leave the status-2 result at 65.
  EXPECT_EQ(f.ComputePreparation(), 65);
  // A heart of 1e12 must not cost that many draws, so the count stays bounded.
  EXPECT_LE(dice.Draws(), 1000);
}

TEST(Fighter, UnknownStatusRollsAgainAtEveryCallAndFlattensTheRatings) {
  ScriptedRandom dice;
  dice.ThenAlways(0);
  TRandomScope scope(dice);
  TFighter f;
  f.CareerStatus = 7;
  f.Agility = 12;
  f.Aggressiveness = 14;
  f.Strength = 15;
  // For an unknown status the result is rolled again on each call, as two calls cost two draws.
  EXPECT_EQ(f.GetPreparation(), 0);
  EXPECT_EQ(f.GetPreparation(), 0);
  EXPECT_EQ(dice.Draws(), 2);
  EXPECT_EQ(f.AttackRating(), 0);
  EXPECT_EQ(f.InitiativeRating(), 0);
  EXPECT_EQ(f.DefenseRating(), 0);
  // The damage rating never drops below 1, even at preparation 0.
  EXPECT_EQ(f.DamageRating(), 1);
  f.Rocked = true;
  // Rocked takes 7 off the defense rating even when it is already 0.
  EXPECT_EQ(f.DefenseRating(), -7);
}

TFighter RatedFighter() {
  TFighter f;
  f.Preparation = 80;
  f.Agility = 12;
  f.Aggressiveness = 15;
  f.Control = 10;
  f.Strength = 14;
  f.Modifiers[atAgility] = -2;        // effective 10
  f.Modifiers[atAggressiveness] = 5;  // effective 20
  f.Modifiers[atControl] = 5;         // effective 15
  f.Modifiers[atStrength] = 2;        // effective 16
  f.AttackBonus = 1;
  f.DefenseBonus = 2;
  f.DamageBonus = 3;
  f.InitiativeBonus = 4;
  f.InitiativeStreak = 2;
  f.FoulPenalty = 1;
  f.StyleDamageBonus = 0.5;
  return f;
}

TEST(Fighter, RatingsFollowTheirFormulas) {
  TFighter f = RatedFighter();
  // Attack reads the base attributes: 12/4 + 1 + 15/5 - 1 = 6.
  EXPECT_DOUBLE_EQ(f.AttackRating(), 80 * 6.0 / 100);
  // 10/4 + 2 + 15/5 - 20/6 - 1.
  EXPECT_DOUBLE_EQ(f.DefenseRating(), 80 * (2.5 + 2 + 3 - 20.0 / 6 - 1) / 100);
  // 16/2 + 3 + Round(20/8 = 2.5 -> 2) - 1 + 0.5 = 12.5.
  EXPECT_DOUBLE_EQ(f.DamageRating(), 80 * 12.5 / 100);
  // 10/4 + 4 + 20/6 + 2 - 1.
  EXPECT_DOUBLE_EQ(f.InitiativeRating(), 80 * (2.5 + 4 + 20.0 / 6 + 2 - 1) / 100);
  f.Rocked = true;
  EXPECT_DOUBLE_EQ(f.DefenseRating(), 80 * (2.5 + 2 + 3 - 20.0 / 6 - 1) / 100 - 7);
  // Round, not truncation: 23/8 = 2.875 counts 3.
  f.Modifiers[atAggressiveness] = 8;
  EXPECT_DOUBLE_EQ(f.DamageRating(), 80 * 13.5 / 100);
}

TEST(Fighter, DamageRatingStaysWithinOneToHundred) {
  TFighter f = RatedFighter();
  f.Preparation = 100;
  f.Strength = 500;
  EXPECT_EQ(f.DamageRating(), 100);
  f.Strength = -500;
  EXPECT_EQ(f.DamageRating(), 1);
}

TEST(Fighter, GroupPercentagesAndRankingPoints) {
  TFighter f;
  for (int i = 0; i < AttributeCount; ++i)
    f.Attribute(TAttribute(i)) = i + 1;
  f.Modifiers.fill(100);  // percentages use the base attributes
  // Fitness and striking are plain sums of five base attributes, here 15 and 40.
  EXPECT_DOUBLE_EQ(f.FitnessPercent(), 1 + 5 + 2 + 4 + 3);
  EXPECT_DOUBLE_EQ(f.StrikingPercent(), 6 + 7 + 8 + 9 + 10);
  EXPECT_DOUBLE_EQ(f.GroundPercent(), (13 + 12 + 11) * 100.0 / 60);
  EXPECT_DOUBLE_EQ(f.MentalPercent(), (14 + 15 + 16) * 100.0 / 60);
  EXPECT_DOUBLE_EQ(f.DefensePercent(), (17 + 19 + 18) * 100.0 / 60);
  // Ground, mental and defense are three attributes as a percentage of 60: 36, 45 and 54 give 60,
  // 75 and 90. The overall value is the mean of all five groups.
  EXPECT_DOUBLE_EQ(f.OverallPercent(), (15 + 40 + 60 + 75 + 90) / 5.0);
  // Clinch striking 8 and clinch grappling 9 average 8.5.
  EXPECT_DOUBLE_EQ(f.ClinchAverage(), 8.5);
  TFightResult win;
  win.Result = 1;
  win.RankingPoints = 2.5;
  f.History.Fights = {win, win};
  // The base attributes 1 to 19 sum to 190, and the two fights add 2.5 each.
  EXPECT_DOUBLE_EQ(f.RankingPoints(), 190 + 5);
  EXPECT_EQ(f.CurrentStreak(), 2);
}

// A file may hold any finite real up to the largest double on every attribute line, and the
// engine's modifiers come on top; the windows show these values.
TEST(Fighter, DerivedValuesStayFiniteForEveryValueAFileCanHold) {
  const double max = std::numeric_limits<double>::max();
  struct Case {
    const char* name;
    double attribute;     // every even attribute
    double oddAttribute;  // every odd one
    double modifier;
  };
  const Case cases[] = {
      {"all largest", max, max, 0},
      {"all lowest", -max, -max, 0},
      {"mixed signs", max, -max, 0},
      {"largest with modifiers pushing past it", max, max, max},
      {"lowest with modifiers pushing past it", -max, max, -max},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TFighter f;
    f.Preparation = 100;
    for (int i = 0; i < AttributeCount; ++i) {
      f.Attribute(TAttribute(i)) = i % 2 == 0 ? c.attribute : c.oddAttribute;
      f.Modifiers[i] = c.modifier;
    }
    TFightResult fight;
    fight.RankingPoints = max;
    f.History.Fights = {fight, fight};
    // Every derived value is checked, since sums and products of largest doubles would otherwise
    // overflow to infinity.
    for (double value :
         {f.AttackRating(), f.DefenseRating(), f.DamageRating(), f.InitiativeRating(),
          f.FitnessPercent(), f.StrikingPercent(), f.GroundPercent(), f.MentalPercent(),
          f.DefensePercent(), f.OverallPercent(), f.ClinchAverage(), f.RankingPoints()})
      EXPECT_TRUE(std::isfinite(value)) << value;
  }
}

TEST(Fighter, StrategyCompleteNeedsAllThreeGroups) {
  TFighter f;
  f.Strategy.Punching = 100;
  f.Strategy.CKnees = 100;
  // Punching and CKnees fill two groups, and LnP fills the third that completes the strategy.
  EXPECT_FALSE(f.StrategyComplete());
  f.Strategy.LnP = 100;
  EXPECT_TRUE(f.StrategyComplete());
}

TEST(Fighter, PoolsAndTheirCaps) {
  TFighter f;
  f.Preparation = 80;
  f.Toughness = 10;
  f.Conditioning = 12;
  f.ComputePools();
  // 40 and 48 are 80 % of 50 and 60, the caps reached below, which are five times toughness and
  // conditioning.
  EXPECT_DOUBLE_EQ(f.Health, 40);
  EXPECT_DOUBLE_EQ(f.Stamina, 48);
  f.AddHealth(1000);  // capped at the full pool even though the fight began below it
  f.AddStamina(1000);
  EXPECT_DOUBLE_EQ(f.Health, 50);
  EXPECT_DOUBLE_EQ(f.Stamina, 60);
  f.AddHealth(-70);  // no lower limit
  f.AddStamina(-10.5);
  EXPECT_DOUBLE_EQ(f.Health, -20);
  EXPECT_DOUBLE_EQ(f.Stamina, 49.5);
}

TEST(Fighter, RoundScoresRoundHalfToEvenAndIgnoreRoundsOutsideOneToTen) {
  struct Case {
    int round;
    double x;
    bool striking;
    int returned;
  };
  const Case cases[] = {
      {1, 2.5, true, 2}, {1, 3.5, true, 6}, {2, 3.5, false, 4}, {10, -1.5, true, -2},
      {11, 5, true, 0},  {0, 5, false, 0},  {-3, 5, true, 0},
  };
  TFighter f;
  // The return is the round's running total for that kind of score. Round 1 striking takes 2.5 to
  // 2 and then adds 3.5 as 4, giving 6. Rounds outside 1..10 return 0.
  for (const Case& c : cases)
    EXPECT_EQ(f.AddRoundScore(c.round, c.striking, c.x), c.returned)
        << "round " << c.round << " x " << c.x;
  // Round 2's 3.5 went to the ground score, so its striking score holds only the 3 added here.
  EXPECT_EQ(f.AddRoundScoreInt(2, 3, true), 3);
  EXPECT_EQ(f.AddRoundScoreInt(11, 3, true), 0);
  // A round's score holds at the ends of an int instead of wrapping.
  TFighter huge;
  // 3e9 is beyond the int range, so the striking score of round 4 is held at the int maximum.
  huge.AddRoundScore(4, true, 3e9);
  EXPECT_EQ(huge.AddRoundScoreInt(4, 2, true), std::numeric_limits<int>::max());
  EXPECT_EQ(huge.AddRoundScoreInt(5, std::numeric_limits<int>::min(), false),
            std::numeric_limits<int>::min());
  EXPECT_EQ(huge.AddRoundScoreInt(5, -1, false), std::numeric_limits<int>::min());
  // Aggressiveness and technique scores also count in the round score: round 1 is 6 + 1 and round
  // 2 is 4 + 3.
  f.AggressivenessScore[1] = 1;
  f.TechniqueScore[3] = 5;
  EXPECT_EQ(f.RoundScore(1), 7);
  EXPECT_EQ(f.RoundScore(2), 7);
  EXPECT_EQ(f.RoundScore(0), 0);
  EXPECT_EQ(f.RoundScore(11), 0);
  f.Statistic.FancyBonus = 20;
  // The fight score sums rounds 1, 2, 3 and 10 and adds the fancy bonus.
  EXPECT_EQ(f.FightScore(), 7 + 7 + 5 - 2 + 20);
  f.ResetRound(1);
  f.ResetRound(11);  // ignored
  EXPECT_EQ(f.RoundScore(1), 0);
  EXPECT_EQ(f.FightScore(), 7 + 5 - 2 + 20);
  f.ResetRoundScores();
  // Clearing the round scores leaves the fancy bonus of 20 in place.
  EXPECT_EQ(f.FightScore(), 20);
  // Entry 0 of every array is never written.
  EXPECT_EQ(f.StrikingScore[0], 0);
  EXPECT_EQ(f.GroundScore[0], 0);
}

TEST(Fighter, PointDeductionsIgnoreRoundsOutsideOneToTen) {
  TFighter f;
  EXPECT_EQ(f.AddPointDeduction(3, 1), 1);
  // Deductions add up per round, so round 3 holds 1 + 2, and entry 0 stays unused.
  EXPECT_EQ(f.AddPointDeduction(3, 2), 3);
  EXPECT_EQ(f.AddPointDeduction(0, 1), 0);
  EXPECT_EQ(f.AddPointDeduction(11, 1), 0);
  EXPECT_EQ(f.PointDeductions, (TRoundArray{0, 0, 0, 3}));
}

TEST(Fighter, FoulCheckWeighsTirednessAggressionAndDirtiness) {
  struct Case {
    double health, stamina, aggressiveness;
    int dirty;
    int draw;
    bool fouls;
  };
  // A foul needs a draw, asked with n 120, no higher than points times dirtiness. Health 49.9 and
  // stamina 10 give 3 points, so with dirtiness 1 a draw of 3 fouls and a draw of 4 does not.
  const Case cases[] = {
      {100, 100, 20, 0, 0, true},  // a clean fighter still fouls on a draw of 0
      {100, 100, 20, 0, 1, false},   {49.9, 10, 0, 1, 3, true},   // 1 + 2 points
      {49.9, 10, 0, 1, 4, false},    {19, 50, 0, 1, 2, true},     // 2 + 0
      {50, 50, 0, 5, 1, false},                                   // no points at all
      {100, 100, 17.5, 3, 6, true},                               // Round(2.5) = 2, times 3
      {100, 100, 17.5, 3, 7, false}, {10, 10, 20, 10, 70, true},  // (2 + 2 + 3) * 10
      {10, 10, 20, 10, 71, false},
  };
  for (const Case& c : cases) {
    ScriptedRandom dice;
    dice.Then(c.draw, 120);
    TRandomScope scope(dice);
    TFighter f;
    f.Health = c.health;
    f.Stamina = c.stamina;
    f.Aggressiveness = c.aggressiveness;
    f.DirtyFighting = c.dirty;
    EXPECT_EQ(f.FoulCheck(), c.fouls) << "health " << c.health << " stamina " << c.stamina
                                      << " dirty " << c.dirty << " draw " << c.draw;
    EXPECT_TRUE(dice.Finished());
  }
}

TEST(Fighter, InjuryTextsHoldEachNameOnce) {
  TFighter f;
  f.AddInjuryText("Broken Nose");
  f.AddInjuryText("broken nose");
  f.AddInjuryText("Cut");
  f.AddInjuryText("Broken Nose");
  // A name repeated in another letter case is dropped, and the first spelling is kept.
  EXPECT_EQ(f.InjuryTexts, (TStrings{"Broken Nose", "Cut"}));
}

}  // namespace
}  // namespace zvk
