// Moral and pre-fight modifiers: weight and height differences, the crowd favourite, the moral
// parts and their bands, the moral effect, style and tactics, the upset, and how PrepareFight
// applies them once per fight.
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "MechanicsFixture.h"

namespace zvk {
namespace {

using test::MechanicsTest;

// The seven attributes that a weight difference moves together. Every case below shifts them by
// three quarters of the strength shift: -3 gives -2.25, and 2 gives 1.5.
constexpr std::array<TAttribute, 7> kWeightSeven = {
    atPunches, atKicks, atClinchStriking, atClinchGrappling, atTakedowns, atTDDef, atControl};
// The six attributes that a height difference moves. TDDef and Strength are outside this set and
// are checked to stay 0.
constexpr std::array<TAttribute, 6> kHeightSix = {atPunches,         atKicks,   atClinchStriking,
                                                  atClinchGrappling, atControl, atTakedowns};

// Builds a history entry with only a result and a score. The streak tests use result 1 for a win
// and 0 for a loss, and a single result-1 fight makes the average score equal to the score given.
TFightResult Fight(int result, int score) {
  TFightResult r;
  r.Result = result;
  r.FightScore = score;
  return r;
}

// Adds nothing to MechanicsTest, so each test gets A and B with attributes of 10 and full pools,
// plus scripted dice that must all be used by TearDown.
class MoralTest : public MechanicsTest {};

TEST_F(MoralTest, WeightDifferenceScalesTheFirstCornerByOneAndAHalf) {
  struct Case {
    int class0, class1;
    bool catchWeight;
    double strength0, seven0, agility0, strength1, seven1, agility1;
  };
  // Class 2 against 4: the lighter first corner loses 3 strength and gains 1.5 agility, and the
  // heavier second gains 2 strength. The first corner's shifts are 1.5 times the second's: -3 =
  // 1.5 × -2. Equal classes or a catch weight change nothing.
  for (Case c :
       {Case{2, 4, false, -3, -2.25, 1.5, 2, 1.5, 0}, Case{4, 2, false, 3, 2.25, 0, -2, -1.5, 1.5},
        Case{3, 3, false, 0, 0, 0, 0, 0, 0}, Case{2, 4, true, 0, 0, 0, 0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.class0) + " v " + std::to_string(c.class1) +
                 (c.catchWeight ? " catch weight" : ""));
    // The modifiers are cleared so that each case is checked from zero, not on top of the previous
    // case's shifts.
    A->Modifiers.fill(0);
    B->Modifiers.fill(0);
    A->WeightClass = c.class0;
    B->WeightClass = c.class1;
    Bout->CatchWeight = c.catchWeight;
    Engine.CheckWeightDifference(*A, *B);
    EXPECT_DOUBLE_EQ(A->Modifiers[atStrength], c.strength0);
    EXPECT_DOUBLE_EQ(A->Modifiers[atAgility], c.agility0);
    EXPECT_DOUBLE_EQ(B->Modifiers[atStrength], c.strength1);
    EXPECT_DOUBLE_EQ(B->Modifiers[atAgility], c.agility1);
    for (TAttribute a : kWeightSeven) {
      EXPECT_DOUBLE_EQ(A->Modifiers[a], c.seven0) << a;
      EXPECT_DOUBLE_EQ(B->Modifiers[a], c.seven1) << a;
    }
    // Heart and GnP lie outside the weighted attributes and must stay untouched.
    EXPECT_EQ(A->Modifiers[atHeart], 0);
    EXPECT_EQ(B->Modifiers[atGnP], 0);
    // The trace line with an empty detail is expected in every case, including equal classes and
    // catch weight.
    EXPECT_TRUE(Traced("[CheckWeightDifference] "));
  }
}

// 6'0" against 5'10" is a two-inch gap. It gives the taller fighter +0.4233 and the shorter
// -0.4233 on each of the six attributes.
TEST_F(MoralTest, HeightDifferenceGivesTheTallerWhatTheShorterLoses) {
  A->HeightFeet = 6;
  A->HeightInches = 0;
  B->HeightFeet = 5;
  B->HeightInches = 10;
  Engine.CheckHeightDifference(*A, *B);
  for (TAttribute a : kHeightSix) {
    EXPECT_NEAR(A->Modifiers[a], 0.4233, 1e-4) << a;
    EXPECT_NEAR(B->Modifiers[a], -0.4233, 1e-4) << a;
  }
  EXPECT_EQ(A->Modifiers[atTDDef], 0);
  EXPECT_EQ(A->Modifiers[atStrength], 0);

  // Equal heights must leave both fighters' modifiers equal and at zero.
  A->Modifiers.fill(0);
  B->Modifiers.fill(0);
  B->HeightFeet = 6;
  B->HeightInches = 0;
  Engine.CheckHeightDifference(*A, *B);
  EXPECT_EQ(A->Modifiers, B->Modifiers);
  EXPECT_EQ(A->Modifiers[atPunches], 0);
}

TEST_F(MoralTest, CrowdFavouriteByAverageFightScore) {
  struct Case {
    const char* name;
    int score0, score1;
    int roll0, roll1;  // 0: no rolls expected
    int favourite;
  };
  // A favourite of -1 means none. 150 against 60 is at least twice and above 100, so slot 0 wins
  // without rolls. 90 against 40 is twice but not above 100, so there is no favourite. Otherwise
  // each fighter adds a roll: 150+1 beats 110+20, and 110+20 ties 120+10, which goes to slot 1.
  for (Case c : {Case{"twice the other and above 100", 150, 60, 0, 0, 0},
                 Case{"the second twice the first", 60, 150, 0, 0, 1},
                 Case{"twice, but not above 100", 90, 40, 0, 0, -1},
                 Case{"rolls decide for the first", 150, 110, 1, 20, 0},
                 Case{"rolls decide for the second", 110, 120, 1, 20, 1},
                 Case{"a tie of the sums goes to the second", 110, 120, 20, 10, 1},
                 Case{"the roll's winner not above 100", 90, 60, 20, 1, -1}}) {
    SCOPED_TRACE(c.name);
    // The play-by-play is cleared so that the expected list holds only this case's line.
    Engine.ClearPBP();
    A->Modifiers.fill(0);
    B->Modifiers.fill(0);
    A->History.Fights = {Fight(1, c.score0)};
    B->History.Fights = {Fight(1, c.score1)};
    // A one-line template, so Draw(0, 1) picks it. %a1 becomes the favourite's name and %d1 the
    // other fighter's.
    Utils->FavouriteFighter = {"The crowd is behind %a1 against %d1"};
    if (c.roll0 > 0) {
      Roll(c.roll0);
      Roll(c.roll1);
    }
    // The template line is drawn only when a favourite is found, so no draw is scripted for a
    // favourite of -1.
    if (c.favourite >= 0) Draw(0, 1);  // the FavouriteFighter.txt line
    Engine.GetCrowdFavourite(*A, *B);
    EXPECT_EQ(Engine.State.CrowdFavourite, c.favourite);
    // The favourite gains 2 Heart, and the other fighter gains nothing.
    EXPECT_EQ(A->Modifiers[atHeart], c.favourite == 0 ? 2 : 0);
    EXPECT_EQ(B->Modifiers[atHeart], c.favourite == 1 ? 2 : 0);
    TStrings expected;
    if (c.favourite == 0) expected = {"The crowd is behind Ann Alpha against Bea Beta"};
    if (c.favourite == 1) expected = {"The crowd is behind Bea Beta against Ann Alpha"};
    EXPECT_EQ(Engine.PlayByPlay(), expected);
    // This is checked per case, because TearDown only checks at the end. A leftover roll would
    // otherwise be consumed silently by the next case.
    EXPECT_EQ(Rnd.Remaining(), 0u);
  }
}

TEST_F(MoralTest, FightPerformanceBands) {
  struct Case {
    int own, other, performance;
  };
  // These cases pin the band edges of the own share of the two round-1 striking scores. A share of
  // 10 % or less gives -3, 20 % gives -2, 40 % gives -1, 60 % gives 0, 70 % gives 1, 80 % gives 2,
  // and above that gives 3. A share of 0/0 gives -3.
  for (Case c :
       {Case{0, 0, -3}, Case{10, 90, -3}, Case{11, 89, -2}, Case{20, 80, -2}, Case{21, 79, -1},
        Case{40, 60, -1}, Case{41, 59, 0}, Case{60, 40, 0}, Case{61, 39, 1}, Case{70, 30, 1},
        Case{71, 29, 2}, Case{80, 20, 2}, Case{81, 19, 3}, Case{100, 0, 3}, Case{-10, 20, 5}}) {
    SCOPED_TRACE(std::to_string(c.own) + "/" + std::to_string(c.other));
    // Index 1 is round 1, the fixture bout's round.
    A->StrikingScore[1] = c.own;
    B->StrikingScore[1] = c.other;
    Engine.CheckFightPerformance(*A, *B);
    EXPECT_EQ(A->FightPerformance, c.performance);
  }
  EXPECT_TRUE(Traced("[CheckFightPerformance] Ann Alpha"));
  EXPECT_TRUE(Traced("[CheckFightPerformance] 5"));
}

TEST_F(MoralTest, PainAndTirednessBands) {
  struct Case {
    const char* name;
    double health, stamina, conditioning;
    int value;
  };
  // Toughness 10: full health is 50; pain 10 at 10 % of it or less.
  for (Case c :
       {Case{"fresh", 50, 50, 10, 0}, Case{"half stamina exactly", 50, 25, 10, 1},
        Case{"low stamina and pain 10", 5, 3, 10, -5}, Case{"no conditioning", 50, 50, 0, 1}}) {
    SCOPED_TRACE(c.name);
    A->Health = c.health;
    A->Stamina = c.stamina;
    A->Conditioning = c.conditioning;
    Engine.CheckPainAndTiredness(*A);
    EXPECT_EQ(A->PainAndTiredness, c.value);
  }
  EXPECT_TRUE(Traced("[CheckPainAndTiredness] -5"));
}

TEST_F(MoralTest, FearManagementAndWinningStreakLimits) {
  // (10 + 10 + 10) / 40 rounds to 1.
  struct Case {
    const char* name;
    int opponentStreak;
    bool opponentRankedHigher;
    int fear;
  };
  for (Case c : {Case{"no streak", 0, false, 1}, Case{"a long streak of a lesser man", 4, false, 3},
                 Case{"a higher man's streak is halved", 3, true, 2},
                 Case{"a losing run", -3, true, -2}, Case{"a long losing run", -9, false, -3}}) {
    SCOPED_TRACE(c.name);
    B->History.Fights.clear();
    // The opponent's history becomes a run of |streak| wins or losses, depending on the sign.
    for (int i = 0; i < std::abs(c.opponentStreak); ++i)
      B->History.Fights.push_back(Fight(c.opponentStreak > 0 ? 1 : 0, 0));
    // The Strength of 30 against 1 decides which fighter ranks higher. A higher-ranked opponent's
    // winning streak counts half toward the fear.
    B->Strength = c.opponentRankedHigher ? 30 : 1;
    Engine.CheckFearManagement(*A, *B);
    EXPECT_EQ(A->FearManagement, c.fear);
  }

  // A winning streak is capped at 5 and a losing run at -3. A streak of 3 passes through
  // unchanged.
  for (auto [streak, limited] : {std::pair{7, 5}, std::pair{3, 3}, std::pair{-6, -3}}) {
    A->History.Fights.clear();
    for (int i = 0; i < std::abs(streak); ++i)
      A->History.Fights.push_back(Fight(streak > 0 ? 1 : 0, 0));
    Engine.CheckWinningStreak(*A);
    EXPECT_EQ(A->WinningStreak, limited) << streak;
  }
}

TEST_F(MoralTest, FightingSpiritAndMoralSum) {
  A->Heart = 12.5;  // rounds half to even: 12
  // With moral off, the spirit is the rounded Heart and draws nothing. With moral on, it is UR of
  // that value.
  Utils->EnableMoral = false;
  Engine.CheckFightingSpirit(*A);
  EXPECT_EQ(A->FightingSpirit, 12);
  Utils->EnableMoral = true;
  // UR(12) scripts Random(6) to come up 2: 6 + 2 + 1 = 9.
  UR(12, 9);
  Engine.CheckFightingSpirit(*A);
  EXPECT_EQ(A->FightingSpirit, 9);

  A->WinningStreak = 2;
  A->FearManagement = -1;
  A->PainAndTiredness = -5;
  A->FightPerformance = 3;
  // The moral is the sum of its parts: spirit 9 + streak 2 - fear 1 - pain 5 + performance 3 = 8.
  Engine.CheckMoral(*A);
  EXPECT_EQ(A->Moral, 8);
}

TEST_F(MoralTest, MoralEffectAndItsComment) {
  // A negative moral draws nothing for its upper half: the effect is the bell's alone.
  A->Moral = -4;
  // The effect is (UR(moral) - B(12)) / 6. Here B(12) of five 11s is 11, so the effect is -11/6.
  Bell(12, 11);
  EXPECT_DOUBLE_EQ(Engine.GetMoralEffect(*A), -11.0 / 6);
  A->Moral = 10;
  // UR(10) comes up 8 and B(12) comes up 2, so the effect is (8 - 2) / 6 = 1.
  UR(10, 8);
  Bell(12, 2);
  EXPECT_DOUBLE_EQ(Engine.GetMoralEffect(*A), 1);

  Utils->Confidence = {"%a1 looks sure of himself"};
  Utils->NoConfidence = {"%a1 looks nervous of %d1"};
  // Only a positive effect takes the Confidence list. An effect of 0 counts as nervous.
  for (double e : {1.0, 0.0, -0.5}) {
    SCOPED_TRACE(e);
    Engine.ClearPBP();
    A->Modifiers.fill(0);
    // Each list has a single line, so its Random(1) draw is 0.
    Draw(0, 1);
    Engine.ApplyMoralEffect(*A, *B, e);
    EXPECT_EQ(Engine.PlayByPlay(), TStrings{e > 0 ? "Ann Alpha looks sure of himself"
                                                  : "Ann Alpha looks nervous of Bea Beta"});
    // Every attribute except Heart receives the effect as its modifier.
    for (int i = 0; i < AttributeCount; ++i)
      EXPECT_EQ(A->Modifiers[static_cast<size_t>(i)], i == atHeart ? 0 : e) << i;
  }
  // The trace writes the effect with two decimals and a comma separator.
  EXPECT_TRUE(Traced("[ApplyMoralEffect] -0,50"));
}

TEST_F(MoralTest, StyleAndTactics) {
  struct Case {
    int style, tactic;
    double staminaLoss, initiative, defence, styleDamage, damage, attack;
  };
  // Style 4 with tactic 0 sets every field. An out-of-range pair such as -1 and 9 leaves a stamina
  // factor of 1 and every bonus at 0.
  for (Case c : {Case{4, 0, 1.2, 7, -2, 5, 8, -5}, Case{0, 4, 0.8, -10, 2, 0, -5, 3},
                 Case{2, 2, 1, 0, 0, 0, 0, 0}, Case{7, 3, 1, -1, 0, 0, -2, 1},
                 Case{-1, 9, 1, 0, 0, 0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.style) + "/" + std::to_string(c.tactic));
    A->FightingStyle = c.style;
    A->Tactical = c.tactic;
    // The bonuses are preset to 99 to show that ApplyStyleAndTactics assigns them instead of
    // adding to them. It is static and needs no engine state.
    A->InitiativeBonus = A->DamageBonus = A->AttackBonus = 99;
    TFightEngine::ApplyStyleAndTactics(*A);
    EXPECT_DOUBLE_EQ(A->StaminaLossFactor, c.staminaLoss);
    EXPECT_DOUBLE_EQ(A->InitiativeBonus, c.initiative);
    EXPECT_DOUBLE_EQ(A->DefenseBonus, c.defence);
    EXPECT_DOUBLE_EQ(A->StyleDamageBonus, c.styleDamage);
    EXPECT_DOUBLE_EQ(A->DamageBonus, c.damage);
    EXPECT_DOUBLE_EQ(A->AttackBonus, c.attack);
  }
}

TEST_F(MoralTest, UpsetOnlyAgainstTheHigherRanked) {
  B->Strength = 30;  // B has more ranking points
  // A Random(1000) draw of 5 turns the factor 3 into 300, and a draw of 6 leaves it at 3.
  Draw(5, 1000);
  EXPECT_EQ(Engine.GetUpsetFactor(*A, *B, 3), 300);
  Draw(6, 1000);
  EXPECT_EQ(Engine.GetUpsetFactor(*A, *B, 3), 3);
  // Against a lower-ranked opponent no draw is made at all, so none is scripted.
  EXPECT_EQ(Engine.GetUpsetFactor(*B, *A, 3), 3);  // no draw
}

// ---- Through PrepareFight ----

TEST(PreFightModifiers, NeverStackAcrossFightsOfTheSameFighters) {
  // These tests go through the harness's bout set-up, which runs the whole pre-fight sequence.
  test::EngineHarness h;
  PFighter a = test::MakeEngineFighter("Ann Alpha", "The Axe");
  PFighter b = test::MakeEngineFighter("Bea Beta", "The Bolt");
  a->WeightClass = 2;
  b->WeightClass = 4;
  a->HeightFeet = 6;
  b->HeightFeet = 5;
  a->FightingStyle = 4;
  b->FightingStyle = 2;
  b->Tactical = 0;
  h.PrepareBoutWithoutConfidence(a, b);
  const auto first0 = a->Modifiers;
  const auto first1 = b->Modifiers;
  // 2 against 4 gives the same -3 as CheckWeightDifference alone.
  EXPECT_DOUBLE_EQ(first0[atStrength], -3);
  // Style and tactics are set by the set-up itself, not by a window.
  EXPECT_DOUBLE_EQ(a->StaminaLossFactor, 1.2);
  EXPECT_DOUBLE_EQ(b->InitiativeBonus, 3.5);
  // A second set-up of the same fighters must rebuild the modifiers, not add to them.
  h.PrepareBoutWithoutConfidence(a, b);
  EXPECT_EQ(a->Modifiers, first0);
  EXPECT_EQ(b->Modifiers, first1);
  // The moral of the last fight is not carried into the next.
  a->FightPerformance = 3;
  h.PrepareBoutWithoutConfidence(a, b);
  EXPECT_EQ(a->FightPerformance, 0);
}

TEST(PreFightModifiers, ACarriedConditionKeepsItsInjuryPenaltiesOnly) {
  test::EngineHarness h;
  PFighter a = test::MakeEngineFighter("Ann Alpha", "The Axe");
  PFighter b = test::MakeEngineFighter("Bea Beta", "The Bolt");
  a->WeightClass = 2;
  b->WeightClass = 4;
  h.PrepareBoutWithoutConfidence(a, b);
  // Stands in for an injury taken during the fight.
  a->Modifiers[atControl] -= 0.5;  // a light head injury in the fight
  // Both fighters keep their condition. The injury's -0.5 stays while the weight shift is applied
  // once, so strength is -3, not -6.
  h.Engine.KeepsCondition = {true, true};
  h.PrepareBoutWithoutConfidence(a, b);
  EXPECT_DOUBLE_EQ(a->Modifiers[atStrength], -3);
  EXPECT_DOUBLE_EQ(a->Modifiers[atControl], -2.25 - 0.5);
  EXPECT_DOUBLE_EQ(b->Modifiers[atControl], 1.5);
  // Shed once, kept once: a third bout on the card still carries the injury and no more.
  h.Engine.KeepsCondition = {true, false};
  h.PrepareBoutWithoutConfidence(a, b);
  EXPECT_DOUBLE_EQ(a->Modifiers[atControl], -2.25 - 0.5);
  EXPECT_DOUBLE_EQ(a->Modifiers[atStrength], -3);
}

TEST(PreFightModifiers, MoralStepsDrawInTheirOrderAndTheEffectWhateverThePreference) {
  test::EngineHarness h;
  {
    // Moral off, no history: the moral parts draw nothing, but each fighter's moral effect is
    // still applied with his moral at 0: (UR(0) - B(12)) / 6 = (1 - B(12)) / 6, and its comment.
    test::ScriptedRandom dice;
    // UR(0) has an upper half of 0, so Random(0) comes up 0 and UR(0) = 1.
    dice.Then(0, 0);  // UR(0) = 0 + Random(0) + 1
    // Five 7s give B(12) = 7, so slot 0's effect is (1 - 7) / 6 = -1.
    for (int i = 0; i < 5; ++i)
      dice.Then(7, 12);
    // The always-0 tail gives slot 1 a B(12) of 0, so its effect is (1 - 0) / 6.
    dice.ThenAlways(0);  // the comment lines and slot 1's effect
    TRandomScope scope(dice);
    TBout& bout = h.PrepareBout();
    const TFighter& f0 = *bout.Fighter1;
    EXPECT_EQ(f0.FightingSpirit, 10);
    EXPECT_EQ(f0.Moral, 0);
    EXPECT_DOUBLE_EQ(f0.Modifiers[atPunches], (1 - 7) / 6.0);
    EXPECT_EQ(f0.Modifiers[atHeart], 0);
    EXPECT_DOUBLE_EQ(bout.Fighter2->Modifiers[atPunches], 1 / 6.0);  // B(12) of five 0s
  }
  h.Utils->EnableMoral = true;
  test::ScriptedRandom dice;
  // UR(10) has a half of 5. A draw of 4 gives 5 + 4 + 1 = 10, and a draw of 1 gives 7.
  dice.Then(4, 5).Then(1, 5);  // fighting spirit UR(10) = 6 + Random(5): 10, then 7
  // Moral of slot 0: spirit 10 + streak 0 + fear 1 + pain and tiredness 0 (the pools are full
  // before the moral is taken) = 11; UR(11) 10, B(12) 4.
  dice.Then(4, 5);
  for (int i = 0; i < 5; ++i)
    dice.Then(4, 12);
  dice.ThenAlways(0);  // the comment lines and slot 1's effect
  TRandomScope scope(dice);
  TBout& bout = h.PrepareBout();
  const TFighter& f0 = *bout.Fighter1;
  EXPECT_EQ(f0.FightingSpirit, 10);
  EXPECT_EQ(bout.Fighter2->FightingSpirit, 7);
  // The pools are full when the moral is taken, so pain and tiredness add nothing.
  EXPECT_EQ(f0.PainAndTiredness, 0);
  EXPECT_EQ(f0.Moral, 11);
  EXPECT_DOUBLE_EQ(f0.Modifiers[atPunches], (10 - 4) / 6.0);
  EXPECT_EQ(f0.Modifiers[atHeart], 0);
}

}  // namespace
}  // namespace zvk
