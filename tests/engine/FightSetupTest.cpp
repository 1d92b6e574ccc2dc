// Set-up of a bout: the engine state, PrepareFight, rounds, recovery and Play.
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "FightCard.h"
#include "ScriptedRandom.h"
#include "TraceLines.h"

namespace zvk {
namespace {

using test::EngineHarness;
using test::MakeEngineFighter;
using test::ScriptedRandom;

// GetLoserIndex maps slot 0 to 1 and slot 1 to 0; the cases -1 and 2 show that any other value
// comes back unchanged, neither clamped nor rejected.
TEST(FightEngineLookups, GetLoserIndexSwapsSlotsAndKeepsAnythingElse) {
  struct Case {
    int winner;
    int loser;
  };
  for (Case c : {Case{0, 1}, Case{1, 0}, Case{-1, -1}, Case{2, 2}})
    EXPECT_EQ(TFightEngine::GetLoserIndex(c.winner), c.loser) << c.winner;
}

TEST(FightEngineLookups, GetFighterIndexComparesObjectsNotNames) {
  EngineHarness h;
  h.PrepareBout();
  TFightEngine& e = h.Engine;
  EXPECT_EQ(e.GetFighterIndex(*e.Fighters[0]), 0);
  EXPECT_EQ(e.GetFighterIndex(*e.Fighters[1]), 1);
  // The twin carries fighter 0's Name but is a separate object, so the -1 proves the lookup
  // matches by identity and never by name.
  PFighter twin = MakeEngineFighter(e.Fighters[0]->Name, "Twin");
  EXPECT_EQ(e.GetFighterIndex(*twin), -1);
}

// Both getters fall back to the same default text until CardMode is set; a card that is present
// but not in card mode is ignored, as the check right after the card is filled shows.
TEST(FightEngineLookups, EventAndVenueNamesComeFromTheCardOnlyInCardMode) {
  EngineHarness h;
  TFightEngine& e = h.Engine;
  EXPECT_EQ(e.GetEventName(), "Fight Night");  // Misc.txt line 91
  EXPECT_EQ(e.GetVenueName(), "Fight Night");
  e.CurrentCard = std::make_shared<TFightCard>();
  e.CurrentCard->Name = "Autumn Clash";
  e.CurrentCard->Venue = "Harbour Hall";
  EXPECT_EQ(e.GetEventName(), "Fight Night");
  e.CardMode = true;
  EXPECT_EQ(e.GetEventName(), "Autumn Clash");
  EXPECT_EQ(e.GetVenueName(), "Harbour Hall");
}

// A bout played once already, then prepared again: everything the fight and the previous
// fight left is reset, except the result fields that the next finish overwrites.
TEST(PrepareFight, ResetsAReusedBoutAndStartsFightersClean) {
  EngineHarness h;
  // Two neutral confidence scripts, one per fighter; dice.Finished() at the end checks that both
  // preparations together took exactly these draws.
  ScriptedRandom dice;  // training status off: preparing draws only the confidence effects
  ScriptNeutralConfidence(dice);
  ScriptNeutralConfidence(dice);
  TRandomScope scope(dice);
  TBout& bout = h.PrepareBout();
  TFightEngine& e = h.Engine;
  TFighter& a = *bout.Fighter1;

  // Each field set below is something a played bout can leave behind, and each is checked after
  // PrepareFight.
  bout.Round = 3;
  bout.Seconds = 140;
  bout.RatingFloored = true;
  bout.Statistics[0].PunchesLanded = 12;
  bout.Statistics[1].Initiatives = 30;
  bout.ResultText = "Ann Alpha def. Bea Beta";
  bout.ResultType = "KO";
  bout.PBPLines = {"old line"};
  e.State.FightFinished = true;
  e.State.RoundOver = true;
  e.State.ResultMethod = "KO";
  e.State.ResultDetail = "Punch";
  e.State.FinishKind = fkKnockout;
  e.State.WinnerSlot = 1;
  e.State.TopFighter = 1;
  e.State.GroundPosition = 2;
  e.State.RearMountHooks = 2;
  e.State.CounterAttacking = true;
  e.State.CurrentMove = "a;b;c;7";
  e.State.MoveName = "jab";
  e.State.MoveSide = "left";
  e.State.MoveLocationName = "chin";
  e.State.CrowdFavourite = 0;
  e.State.InClinch = true;
  a.Modifiers[atStrength] = -3;
  a.Modifiers[atHeart] = 2;
  a.StrikingScore[2] = 8;
  a.GroundScore[1] = 4;
  a.PointDeductions[2] = 1;
  a.Rocked = true;
  a.OnGround = true;
  a.InitiativeStreak = 5;
  a.FoulPenalty = 2;
  a.GroundInactivity = 3;
  a.DownTurns = 4;
  a.GroundExchanges = 6;
  a.ClinchExchanges = 7;
  a.CutLevel = 3;
  a.HeadInjury = 2;
  a.RightLegInjury = 1;
  a.InjuryTexts = {"broken nose"};
  a.Health = 4;
  a.Stamina = 2;

  e.PrepareFight();

  EXPECT_EQ(bout.Round, 1);
  EXPECT_EQ(bout.Seconds, 0);
  EXPECT_FALSE(bout.RatingFloored);
  EXPECT_EQ(bout.Statistics[0].PunchesLanded, 0);
  EXPECT_EQ(bout.Statistics[1].Initiatives, 0);
  EXPECT_EQ(bout.ResultText, "N/A");
  EXPECT_EQ(bout.ResultType, "N/A");
  EXPECT_TRUE(bout.PBPLines.empty());
  EXPECT_EQ(bout.EventName, "Unknown");
  EXPECT_FALSE(e.State.FightFinished);
  EXPECT_FALSE(e.State.RoundOver);
  EXPECT_EQ(e.State.ResultDetail, "");
  // Kept until the new fight ends.
  EXPECT_EQ(e.State.ResultMethod, "KO");
  EXPECT_EQ(e.State.FinishKind, fkKnockout);
  EXPECT_EQ(e.State.WinnerSlot, 1);

  // The unset value for ground position, rear-mount hooks and crowd favourite is -1, not 0, while
  // the top fighter goes back to slot 0.
  EXPECT_EQ(e.State.TopFighter, 0);
  EXPECT_EQ(e.State.GroundPosition, -1);
  EXPECT_EQ(e.State.RearMountHooks, -1);
  EXPECT_FALSE(e.State.CounterAttacking);
  EXPECT_EQ(e.State.CurrentMove, "");
  EXPECT_EQ(e.State.MoveName, "");
  EXPECT_EQ(e.State.MoveSide, "");
  EXPECT_EQ(e.State.MoveLocationName, "");
  EXPECT_EQ(e.State.CrowdFavourite, -1);
  EXPECT_FALSE(e.State.InClinch);

  // Looping over the whole array covers every modifier, including ones this test never set.
  for (double m : a.Modifiers)
    EXPECT_EQ(m, 0);
  EXPECT_EQ(a.StrikingScore[2], 0);
  EXPECT_EQ(a.GroundScore[1], 0);
  EXPECT_EQ(a.PointDeductions[2], 0);
  EXPECT_FALSE(a.Rocked);
  EXPECT_FALSE(a.OnGround);
  EXPECT_EQ(a.InitiativeStreak, 0);
  EXPECT_EQ(a.FoulPenalty, 0);
  EXPECT_EQ(a.GroundInactivity, 0);
  EXPECT_EQ(a.DownTurns, 0);
  EXPECT_EQ(a.GroundExchanges, 0);
  EXPECT_EQ(a.ClinchExchanges, 0);
  EXPECT_EQ(a.CutLevel, 0);
  EXPECT_EQ(a.HeadInjury, 0);
  EXPECT_EQ(a.RightLegInjury, 0);
  EXPECT_TRUE(a.InjuryTexts.empty());
  // Training status off: full preparation and full pools.
  EXPECT_EQ(a.Preparation, 100);
  // With preparation at 100 the pools come out full: by the rule the training-status test traces,
  // 100 * 10 * 5 / 100 = 50.
  EXPECT_EQ(a.Health, 50);
  EXPECT_EQ(a.Stamina, 50);
  EXPECT_EQ(e.State.PreparationText[0], "100 %");

  // These compare shared pointers, so the engine's slots must hold the bout's own fighter objects,
  // not copies.
  EXPECT_EQ(e.Fighters[0], bout.Fighter1);
  EXPECT_EQ(e.Fighters[1], bout.Fighter2);
  // The play-by-play holds only each fighter's confidence line (the lists are empty here), the
  // pre-fight remarks (never met: Misc.txt line 100; the odds list is empty here) and the
  // introduction (Misc.txt line 57).
  EXPECT_EQ(e.PlayByPlay(),
            (TStrings{"", "", "misc 100", "", "Ann Alpha and Bea Beta touch gloves in the cage"}));
  // The view receives exactly the engine's play-by-play lines.
  EXPECT_EQ(h.View.Lines, e.PlayByPlay());
  // PrepareBout already ran one preparation, so the count of 2 covers that call and the
  // PrepareFight above.
  EXPECT_EQ(h.View.Clears, 2);
  // IsEnabled returns an int; 1 means Play is clickable once preparation finishes.
  EXPECT_EQ(h.View.IsEnabled(TEngineControl::btPlay), 1);
  EXPECT_TRUE(dice.Finished());  // the confidence effects' draws, nothing else
}

// The trace names the slots as they stand before the bout's fighters take them: a new pairing is
// traced under the names of the previous one.
TEST(PrepareFight, TraceNamesTheSlotsBeforeTheBoutFillsThem) {
  EngineHarness h;
  // The first trace line of the preparation that starts at trace line `from`.
  size_t from = 0;
  // at() throws if the preparation wrote no trace line at index `from`, so a missing trace fails
  // the test instead of reading past the log.
  const auto prepareTrace = [&h, &from] { return test::WithoutTimeStamp(h.Log.LogLines.at(from)); };
  h.Engine.PrepareFight();
  EXPECT_EQ(prepareTrace(), "[PrepareFight]  vs ");
  // Moving `from` to the current end of the log before each preparation makes the lambda read that
  // preparation's first line.
  from = h.Log.LogLines.size();
  h.PrepareBout();
  EXPECT_EQ(prepareTrace(), "[PrepareFight]  vs ");  // the empty bout's blank fighters
  from = h.Log.LogLines.size();
  // Cleo and Dee go in, yet the trace names Ann Alpha and Bea Beta, the default pair the
  // PrepareBout before it left in the slots.
  h.PrepareBout(MakeEngineFighter("Cleo Champ", "C"), MakeEngineFighter("Dee Delta", "D"));
  EXPECT_EQ(prepareTrace(), "[PrepareFight] Ann Alpha vs Bea Beta");
}

TEST(PrepareFight, TrimsTheWorkingSetOnlyWithMemoryManagement) {
  // Each setting gets a fresh harness, so the trim count cannot carry over; the streamed bool
  // labels a failing case.
  for (bool memoryManagement : {false, true}) {
    EngineHarness h;
    h.Utils->MemoryManagement = memoryManagement;
    h.PrepareBout();
    EXPECT_EQ(h.View.Trims, memoryManagement ? 1 : 0) << memoryManagement;
  }
}

TEST(PrepareFight, CardCarriedConditionIsKeptAndOnlyForThatSlot) {
  EngineHarness h;
  TBout& bout = h.PrepareBoutWithoutConfidence();
  TFightEngine& e = h.Engine;
  for (TFighter* f : {bout.Fighter1.get(), bout.Fighter2.get()}) {
    f->Health = 21;
    f->Stamina = 17;
    f->CutLevel = 2;
    f->ChestInjury = 1;
    f->InjuryTexts = {"cut over the eye"};
    f->Modifiers[atAgility] = 1.5;
  }
  // Both fighters carry the same damage, so any difference after preparation comes only from the
  // flag: slot 0 keeps it and slot 1 is reset.
  e.KeepsCondition = {true, false};
  ScriptedRandom dice;
  ScriptNeutralConfidence(dice);
  TRandomScope scope(dice);
  e.PrepareFight();

  const TFighter& kept = *bout.Fighter1;
  EXPECT_EQ(kept.Health, 21);
  EXPECT_EQ(kept.Stamina, 17);
  EXPECT_EQ(kept.CutLevel, 2);
  EXPECT_EQ(kept.ChestInjury, 1);
  EXPECT_EQ(kept.InjuryTexts, TStrings{"cut over the eye"});
  // What the fight did to his modifiers stays with him (the set-up's own share is shed: see
  // the pre-fight modifier tests).
  EXPECT_EQ(kept.Modifiers[atAgility], 1.5);

  const TFighter& fresh = *bout.Fighter2;
  EXPECT_EQ(fresh.Health, 50);
  EXPECT_EQ(fresh.Stamina, 50);
  EXPECT_EQ(fresh.CutLevel, 0);
  EXPECT_EQ(fresh.ChestInjury, 0);
  EXPECT_TRUE(fresh.InjuryTexts.empty());
  EXPECT_EQ(fresh.Modifiers[atAgility], 0);

  // The flags serve one preparation only.
  EXPECT_EQ(e.KeepsCondition, (std::array<bool, 2>{false, false}));
}

TEST(PrepareFight, TrainingStatusRollsPreparationAndFillsThePoolsFromIt) {
  EngineHarness h;
  h.Utils->TrainingStatus = true;
  ScriptedRandom dice;
  // Every draw returns 0, so preparation is the career-status base alone and each pool is 65 * 10
  // * 5 / 100 = 32.5.
  dice.ThenAlways(0);
  TRandomScope scope(dice);
  TBout& bout = h.PrepareBout();
  const TFighter& a = *bout.Fighter1;
  // Career status 2 rolls 65 plus draws of 0: the pools follow that preparation.
  EXPECT_EQ(a.Preparation, 65);
  EXPECT_DOUBLE_EQ(a.Health, 65 * 10 * 5 / 100.0);
  EXPECT_DOUBLE_EQ(a.Stamina, 65 * 10 * 5 / 100.0);
  EXPECT_EQ(h.Engine.State.PreparationText[0], "65 %");
}

TEST(PrepareFight, CardModeNamesTheEventAndTitleBoutsRecordTheHolder) {
  EngineHarness h;
  TFightEngine& e = h.Engine;
  e.CurrentCard = std::make_shared<TFightCard>();
  e.CurrentCard->Name = "Autumn Clash";
  e.CardMode = true;
  auto bout = std::make_shared<TBout>();
  bout->Fighter1 = MakeEngineFighter("Ann Alpha", "The Axe");
  bout->Fighter1->WeightClass = 2;
  bout->Fighter2 = MakeEngineFighter("Bea Beta", "The Bolt");
  bout->TitleBout = true;
  // The champion is read at the index given by Fighter1's WeightClass, so the entry at 2 becomes
  // TitleHolder.
  bout->Organization->Champions = TOrganization::NewChampionsList();
  bout->Organization->Champions[2] = "Cleo Champ";
  e.CurrentBout = bout;
  e.PrepareFight();
  EXPECT_EQ(bout->EventName, "Autumn Clash");
  EXPECT_EQ(bout->TitleHolder, "Cleo Champ");
}

TEST(PrepareFight, WithoutABoutCreatesAnEmptyOne) {
  EngineHarness h;
  // With no CurrentBout, PrepareFight creates one, applies the same reset to it (Round 1), and
  // points slot 0 at its Fighter1.
  h.Engine.PrepareFight();
  ASSERT_TRUE(h.Engine.CurrentBout);
  EXPECT_EQ(h.Engine.CurrentBout->Round, 1);
  EXPECT_EQ(h.Engine.Fighters[0], h.Engine.CurrentBout->Fighter1);
}

TEST(PrepareRound, StartsTheNextRoundFromAFreshFooting) {
  EngineHarness h;
  TBout& bout = h.PrepareBout();
  TFightEngine& e = h.Engine;
  bout.Seconds = 300;
  e.State.RoundOver = true;
  e.State.InClinch = true;
  e.State.GroundPosition = 1;
  e.State.RearMountHooks = 2;
  TFighter& a = *bout.Fighter1;
  // Scores are indexed by round: moving into round 2 zeroes StrikingScore[2] and keeps round 1's
  // entry of 5.
  a.StrikingScore[2] = 9;
  a.StrikingScore[1] = 5;
  a.OnGround = true;
  a.InitiativeStreak = 4;
  a.FoulPenalty = 1;
  e.PrepareRound();
  EXPECT_EQ(bout.Round, 2);
  EXPECT_EQ(bout.Seconds, 0);
  EXPECT_FALSE(e.State.RoundOver);
  EXPECT_FALSE(e.State.InClinch);
  // Standing apart: no ground position or hooks from the round before (a ground hold was read
  // from the stale position).
  EXPECT_EQ(e.State.GroundPosition, -1);
  EXPECT_EQ(e.State.RearMountHooks, -1);
  EXPECT_EQ(a.StrikingScore[2], 0);
  EXPECT_EQ(a.StrikingScore[1], 5);  // earlier rounds keep their scores
  EXPECT_FALSE(a.OnGround);
  EXPECT_EQ(a.InitiativeStreak, 0);
  EXPECT_EQ(a.FoulPenalty, 0);
}

TEST(RecoverBetweenRounds, AddsUpperHalfDrawsOfConditioningToughnessAndMoral) {
  EngineHarness h;
  TBout& bout = h.PrepareBoutWithoutConfidence();
  TFighter& f = *bout.Fighter1;
  f.Modifiers[atConditioning] = 2;  // effective 12
  // Moral 4 supplies the UR(4) term for both pools, and it is halved each time.
  f.Moral = 4;
  f.Stamina = 20;
  f.Health = 48;
  ScriptedRandom dice;
  dice.Then(3, 6)   // UR(12) = 6 + 3 + 1 = 10
      .Then(1, 2)   // UR(4) = 2 + 1 + 1 = 4, halved
      .Then(0, 5)   // UR(10) = 5 + 0 + 1 = 6
      .Then(0, 2);  // UR(4) = 3, halved
  TRandomScope scope(dice);
  h.Engine.RecoverBetweenRounds(f);
  EXPECT_DOUBLE_EQ(f.Stamina, 20 + 10 + 2);
  EXPECT_DOUBLE_EQ(f.Health, 50);  // 48 + 6 + 1.5, capped at Toughness x 5
  // Exactly four draws are consumed, stamina's pair first and health's pair second; the order
  // matters because the script is positional.
  EXPECT_TRUE(dice.Finished());
}

TEST(RestoreFighter, AssignsStaminaAddsHealthAndHealsTwoLevelsWithoutGoingBelowZero) {
  EngineHarness h;
  PFighter f = MakeEngineFighter("Ann Alpha", "The Axe");
  f->Stamina = 3;
  f->Health = 10;
  f->CutLevel = 1;
  f->HeadInjury = 3;
  f->LeftArmInjury = 2;
  f->RightArmInjury = 0;
  f->ChestInjury = 5;
  f->BackInjury = 1;
  f->LeftLegInjury = 4;
  f->RightLegInjury = 2;
  // Stamina is assigned (3 becomes 50) while Health is added to (10 + 25 = 35).
  h.Engine.RestoreFighter(*f);
  EXPECT_EQ(f->Stamina, 50);
  EXPECT_EQ(f->Health, 35);
  struct Case {
    const char* name;
    int level;
    int expected;
  };
  // The Case list is built after RestoreFighter, so it holds the healed levels: head 3 to 1, chest
  // 5 to 3, left leg 4 to 2, and cut 1, left arm 2 and back 1 all stop at 0.
  for (Case c : {Case{"cut", f->CutLevel, 0}, Case{"head", f->HeadInjury, 1},
                 Case{"left arm", f->LeftArmInjury, 0}, Case{"right arm", f->RightArmInjury, 0},
                 Case{"chest", f->ChestInjury, 3}, Case{"back", f->BackInjury, 0},
                 Case{"left leg", f->LeftLegInjury, 2}, Case{"right leg", f->RightLegInjury, 0}})
    EXPECT_EQ(c.level, c.expected) << c.name;
}

// Play's banner, first-round line and recovery by the state of the bout.
TEST(PlayButton, BannerFirstRoundLineAndRecoveryFollowTheBoutState) {
  // A fresh bout gets the banner and an opening line, a paused round and a finished round 3 add
  // nothing, and a between-rounds bout advances to round 2 with a banner and recovery.
  struct Case {
    const char* name;
    int round;
    int seconds;
    bool roundOver;
    int roundAfter;
    std::vector<std::string> lines;  // appended by Play
    bool recovered;
  };
  // The banner frames the round title between two rules of 41 '=' characters.
  const std::string rule(41, '=');
  const std::vector<Case> cases = {
      {"fresh bout",
       1,
       0,
       false,
       1,
       {"", rule, "ROUND 1", rule, "", "Ann Alpha walks to the centre of the cage"},
       false},
      {"paused in round 2", 2, 95, false, 2, {}, false},
      {"between rounds 1 and 2", 1, 300, true, 2, {"", rule, "ROUND 2", rule, ""}, true},
      {"after the last round", 3, 300, true, 3, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineHarness h;
    TBout& bout = h.PrepareBout();
    TFightEngine& e = h.Engine;
    bout.Round = c.round;
    bout.Seconds = c.seconds;
    e.State.RoundOver = c.roundOver;
    // Starting stamina at 20 lets the recovery check below reduce to "rose above 20", whatever
    // amount the zero draws produce.
    bout.Fighter1->Stamina = 20;
    // Recording the length first means only the lines Play appends are compared.
    const size_t before = e.PlayByPlay().size();
    ScriptedRandom dice;
    dice.ThenAlways(0);
    TRandomScope scope(dice);

    e.btPlayClick();

    EXPECT_EQ(bout.Round, c.roundAfter);
    // The cast is needed because the iterator offset is a signed difference while `before` is a
    // size_t.
    std::vector<std::string> added(e.PlayByPlay().begin() + static_cast<long>(before),
                                   e.PlayByPlay().end());
    EXPECT_EQ(added, c.lines);
    EXPECT_EQ(bout.Fighter1->Stamina > 20, c.recovered);
    EXPECT_TRUE(h.Clock.Enabled());
    // In every case the strategy and moral controls are locked while the clock runs, the quick-sim
    // box stays enabled, and focus moves.
    EXPECT_EQ(h.View.IsEnabled(TEngineControl::tsStrategy1), 0);
    EXPECT_EQ(h.View.IsEnabled(TEngineControl::tsStrategy2), 0);
    EXPECT_EQ(h.View.IsEnabled(TEngineControl::cbEnableMoral), 0);
    EXPECT_NE(h.View.IsEnabled(TEngineControl::cbQUickSim), 0);  // switchable while it runs
    EXPECT_EQ(h.View.Focus, 1);
  }
}

TEST(PlayButton, IncompleteStrategyWarnsAndLeavesTheClockOff) {
  EngineHarness h;
  PFighter b = MakeEngineFighter("Bea Beta", "The Bolt");
  b->Strategy.AvoidClinch = 15;  // clinch group totals 90
  h.PrepareBout(MakeEngineFighter("Ann Alpha", "The Axe"), b);
  const size_t before = h.Engine.PlayByPlay().size();
  h.Engine.btPlayClick();
  // ASSERT stops the test before Messages[0] is indexed if no warning was shown.
  ASSERT_EQ(h.View.Messages.size(), 1u);
  EXPECT_EQ(h.View.Messages[0].Caption, "Cannot begin");
  EXPECT_EQ(h.View.Messages[0].Text,
            "Cannot begin the fight. Check the fighters\r\n"
            "Bea Beta: Clinching totals 90 %; each group must total 100 %");
  EXPECT_EQ(h.View.Messages[0].Kind, mkWarning);
  // Refusing to start leaves the clock off and adds no banner or lines to the play-by-play.
  EXPECT_FALSE(h.Clock.Enabled());
  EXPECT_EQ(h.Engine.PlayByPlay().size(), before);
}

}  // namespace
}  // namespace zvk
