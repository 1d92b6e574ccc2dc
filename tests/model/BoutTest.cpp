/*
 * Checks TBout through its public fields and methods: defaults, rule getters that fall back to the
 * organization unless a per-bout override is set, Init, fight duration, the rating, the statistics
 * adders and the text forms. Most tests build a bout with ScoredBout, set a few fields directly
 * and compare results. The rating depends on the two striking scores and the elapsed time.
 * GetRating caches that rating and UpdateRating caps it.
 */
#include "Bout.h"

#include <gtest/gtest.h>

#include "SplitStrings.h"

namespace zvk {
namespace {

// A bout whose fighters have the given fight scores (all in round 1).
TBout ScoredBout(int score1, int score2, int round, int seconds) {
  TBout b;
  b.Fighter1->Name = "Alpha";
  b.Fighter2->Name = "Beta";
  b.Fighter1->StrikingScore[1] = score1;
  b.Fighter2->StrikingScore[1] = score2;
  // With round 1 the duration is just the seconds, so most rating cases below divide by 100.
  b.Round = round;
  b.Seconds = seconds;
  return b;
}

TEST(Bout, NewBoutAndRuleGetters) {
  TBout b;
  // A fresh bout shows "N/A" for its result, -1 for no winner and -1 for no rounds override.
  EXPECT_EQ(b.ResultText, "N/A");
  EXPECT_EQ(b.ResultType, "N/A");
  EXPECT_EQ(b.Winner, -1);
  EXPECT_EQ(b.RoundsOverride, -1);
  // Every referenced object exists from construction, and the two fighters are distinct objects,
  // so tests can write through them at once.
  ASSERT_TRUE(b.Fighter1 && b.Fighter2 && b.Referee && b.Organization);
  EXPECT_NE(b.Fighter1, b.Fighter2);
  // With no overrides the getters report the default organization's rules: 3 rounds of 5 minutes.
  EXPECT_EQ(b.GetRounds(), 3);
  for (int round = 1; round <= 5; ++round)
    EXPECT_EQ(b.GetRoundMinutes(round), 5);
  EXPECT_FALSE(b.GetNoTimeLimits());

  // MinsFirstRound changes only round 1; later rounds keep the common length.
  b.Organization->MinsFirstRound = 10;
  b.Organization->NoTimeLimits = true;
  EXPECT_EQ(b.GetRoundMinutes(1), 10);
  EXPECT_EQ(b.GetRoundMinutes(2), 5);
  EXPECT_TRUE(b.GetNoTimeLimits());

  // A minutes override replaces both the first-round and the later-round length; a rounds override
  // of 0, like -1, falls back to the organization's 3.
  b.MinutesOverride = 3;
  b.RoundsOverride = 0;  // 0 still means the organization's
  EXPECT_EQ(b.GetFirstRoundMinutes(), 3);
  EXPECT_EQ(b.GetNextRoundMinutes(), 3);
  EXPECT_EQ(b.GetRounds(), 3);
  b.RoundsOverride = 5;
  EXPECT_EQ(b.GetRounds(), 5);
}

TEST(Bout, InitRenewsTheObjectsAndLeavesTheRestAlone) {
  TBout b;
  // The old pointer is kept to prove Init replaces the fighter object itself rather than resetting
  // it.
  auto old = b.Fighter1;
  b.Statistics[0].PunchesThrown = 4;
  b.PBPLines = {"line"};
  b.Rating = 12.0;
  b.TitleBout = true;
  b.MinutesOverride = 3;
  b.Tournament = b.TournamentPaired = true;
  // Init resets the statistics, play-by-play lines, minutes override and tournament flags, yet
  // keeps Rating and TitleBout.
  b.Init();
  EXPECT_NE(b.Fighter1, old);
  EXPECT_EQ(b.Statistics[0].PunchesThrown, 0);
  EXPECT_TRUE(b.PBPLines.empty());
  EXPECT_EQ(b.MinutesOverride, 0);
  EXPECT_FALSE(b.Tournament || b.TournamentPaired);
  EXPECT_DOUBLE_EQ(b.Rating, 12.0);
  EXPECT_TRUE(b.TitleBout);
}

TEST(Bout, FightDurationUsesTheBoutsRoundMinutes) {
  struct Case {
    int first, next, override_, round, seconds, duration;
  };
  // Duration is the full minutes of each round before Round, plus Seconds. Round 3 at 0:40 with
  // 5-minute rounds is 2 x 300 + 40 = 640. With a 10-minute first round, round 3 at 0:00 is 600 +
  // 300 = 900. A 3-minute override covers the first round too, so round 4 at 0:10 is 3 x 180 + 10
  // = 550. Round 0 counts no full rounds.
  const Case cases[] = {
      {5, 5, 0, 0, 12, 12},  {5, 5, 0, 1, 40, 40},  {5, 5, 0, 2, 40, 340}, {5, 5, 0, 3, 40, 640},
      {5, 5, 0, 5, 0, 1200}, {10, 5, 0, 3, 0, 900}, {5, 5, 3, 2, 40, 220}, {10, 5, 3, 4, 10, 550},
  };
  for (const Case& c : cases) {
    TBout b;
    b.Organization->MinsFirstRound = c.first;
    b.Organization->MinsRounds = c.next;
    b.MinutesOverride = c.override_;
    b.Round = c.round;
    b.Seconds = c.seconds;
    EXPECT_EQ(b.FightDuration(), c.duration) << c.round << ":" << c.seconds;
  }
}

TEST(Bout, ComputeRatingExamples) {
  struct Case {
    const char* what;
    int s1, s2, round, seconds, class1, class2;
    void (*place)(TBout&);
    double rating;
    bool floored;
  };
  auto none = [](TBout&) {};
  // The rating is total x (smaller / larger + 1) x (total / duration), so plain is 100 x (40/60 +
  // 1) x 1 = 166.67. Main and co-main events scale it by 1.15, the main card by 1.05, a title main
  // event by 1.25, and a weight gap of 2 halves it. A zero duration or a larger score of 0 gives
  // 0.
  const Case cases[] = {
      {"plain", 40, 60, 1, 100, 0, 0, none, 166.6666667, false},
      {"scores swapped", 60, 40, 1, 100, 0, 0, none, 166.6666667, false},
      {"title bout", 40, 60, 1, 100, 0, 0, [](TBout& b) { b.TitleBout = b.MainEvent = true; },
       208.3333333, false},
      {"main event", 40, 60, 1, 100, 0, 0, [](TBout& b) { b.MainEvent = true; }, 191.6666667,
       false},
      {"co-main event", 40, 60, 1, 100, 0, 0, [](TBout& b) { b.CoMainEvent = true; }, 191.6666667,
       false},
      {"main card", 40, 60, 1, 100, 0, 0, [](TBout& b) { b.MainCard = true; }, 175.0, false},
      {"weight gap of 2", 40, 60, 1, 100, 2, 4, none, 83.3333333, false},
      {"equal scores", 50, 50, 1, 50, 0, 0, none, 400.0, false},
      // -20 / 60 + 1 = 0.667 is floored to 0.75: 40 x 0.75 x (40 / 20)
      {"negative score floored", -20, 60, 1, 20, 0, 0, none, 60.0, true},
      {"no duration", 40, 60, 1, 0, 0, 0, none, 0.0, false},
      {"no larger score", 0, 0, 1, 100, 0, 0, none, 0.0, false},
      {"larger score 0", -10, 0, 1, 100, 0, 0, none, 0.0, false},
  };
  for (const Case& c : cases) {
    TBout b = ScoredBout(c.s1, c.s2, c.round, c.seconds);
    b.Fighter1->WeightClass = c.class1;
    b.Fighter2->WeightClass = c.class2;
    // RatingFloored starts as the opposite of the expected value, so each case proves
    // ComputeRating sets the flag both ways.
    b.RatingFloored = !c.floored;
    c.place(b);
    EXPECT_NEAR(b.ComputeRating(), c.rating, 1e-6) << c.what;
    // ComputeRating also stores its result in Rating.
    EXPECT_NEAR(b.Rating, c.rating, 1e-6) << c.what;
    EXPECT_EQ(b.RatingFloored, c.floored) << c.what;
  }
}

TEST(Bout, RatingIsCappedAndOnlyComputedWhenZero) {
  TBout b = ScoredBout(150, 150, 1, 100);  // 300 x 2 x 3 = 1800
  EXPECT_NEAR(b.ComputeRating(), 1800.0, 1e-9);
  // UpdateRating caps the stored rating at 750.
  b.UpdateRating();
  EXPECT_DOUBLE_EQ(b.Rating, 750.0);

  TBout fresh = ScoredBout(40, 60, 1, 100);
  // GetRating computes only while Rating is 0; once set, it is returned unchanged even after the
  // scores change.
  EXPECT_NEAR(fresh.GetRating(), 166.6666667, 1e-6);
  fresh.Fighter1->StrikingScore[1] = 0;  // a set rating is not computed again
  EXPECT_NEAR(fresh.GetRating(), 166.6666667, 1e-6);

  // ActivityRate divides the total score by one more than the duration: 100 over 99 seconds is
  // 1.0, and over 0 seconds it is 100, so it never divides by zero.
  EXPECT_NEAR(ScoredBout(40, 60, 1, 99).ActivityRate(), 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(ScoredBout(40, 60, 1, 0).ActivityRate(), 100.0);
}

TEST(Bout, StatisticsAdders) {
  struct Case {
    int kind;
    int TStatistic::*thrown;
    int TStatistic::*landed;
  };
  // Each kind from 0 to 6 selects one pair of thrown and landed fields. The two calls add up to 3
  // + 1 thrown and 2 + 1 landed, in slot 1 only.
  const Case cases[] = {
      {0, &TStatistic::PunchesThrown, &TStatistic::PunchesLanded},
      {1, &TStatistic::KicksThrown, &TStatistic::KicksLanded},
      {2, &TStatistic::ClinchStrikesThrown, &TStatistic::ClinchStrikesLanded},
      {3, &TStatistic::GroundStrikesThrown, &TStatistic::GroundStrikesLanded},
      {4, &TStatistic::SubmissionAttempts, &TStatistic::SubmissionSuccesses},
      {5, &TStatistic::TakedownAttempts, &TStatistic::TakedownSuccesses},
      {6, &TStatistic::ClinchAttempts, &TStatistic::ClinchSuccesses},
  };
  for (const Case& c : cases) {
    TBout b;
    b.AddStrikes(1, c.kind, 3, 2);
    b.AddStrikes(1, c.kind, 1, 1);
    EXPECT_EQ(b.Statistics[1].*c.thrown, 4) << c.kind;
    EXPECT_EQ(b.Statistics[1].*c.landed, 3) << c.kind;
    EXPECT_EQ(b.Statistics[0].*c.thrown, 0) << c.kind;
  }
  // An unknown kind, or a slot other than 0 or 1, changes nothing and does not throw.
  for (int kind : {7, -1}) {
    TBout b;
    b.AddStrikes(0, kind, 3, 2);
    b.AddStrikes(2, 0, 3, 2);  // no such slot
    EXPECT_EQ(b.Statistics[0].PunchesThrown + b.Statistics[0].ClinchAttempts, 0);
  }

  TBout b;
  // The second argument marks clinch damage and the fourth ground damage; every amount adds to
  // DamageDealt, 1.5 + 2 + 4 = 7.5.
  b.AddDamageDealt(0, false, 1.5, false);
  b.AddDamageDealt(0, true, 2.0, true);  // the clinch wins over the ground
  b.AddDamageDealt(0, false, 4.0, true);
  EXPECT_DOUBLE_EQ(b.Statistics[0].DamageDealt, 7.5);
  EXPECT_DOUBLE_EQ(b.Statistics[0].ClinchDamageDealt, 2.0);
  EXPECT_DOUBLE_EQ(b.Statistics[0].GroundDamageDealt, 4.0);

  // Received clinch and ground damage also accrue to the current clinch and ground counters, and
  // AddGroundDamageReceived adds to DamageReceived too: 2 + 3 + 0.5 = 5.5.
  b.AddDamageReceived(1, true, 2.0, true);
  b.AddGroundDamageReceived(1, 3.0);
  b.AddDamageReceived(1, false, 0.5, false);
  const TStatistic& s = b.Statistics[1];
  EXPECT_DOUBLE_EQ(s.DamageReceived, 5.5);
  EXPECT_DOUBLE_EQ(s.ClinchDamageReceived, 2.0);
  EXPECT_DOUBLE_EQ(s.CurrentClinchDamage, 2.0);
  EXPECT_DOUBLE_EQ(s.GroundDamageReceived, 3.0);
  EXPECT_DOUBLE_EQ(s.CurrentGroundDamage, 3.0);

  b.AddGroundTime(1, 12);
  b.AddGroundTime(1, 3);
  EXPECT_EQ(b.Statistics[1].GroundTime, 15);
}

TEST(Bout, Texts) {
  struct Case {
    bool mainEvent, coMain, mainCard, prelim;
    const char* placement;
  };
  // Placement text takes the highest flag that is set, in the order main event, co-main event,
  // main card; anything else is "Undercard", even with no prelim flag.
  const Case cases[] = {
      {true, true, true, false, "Main Event"},   {false, true, true, false, "Co-Main Event"},
      {false, false, true, false, "Main Card"},  {false, false, false, true, "Undercard"},
      {false, false, false, false, "Undercard"},
  };
  for (const Case& c : cases) {
    TBout b;
    b.MainEvent = c.mainEvent;
    b.CoMainEvent = c.coMain;
    b.MainCard = c.mainCard;
    b.PrelimFight = c.prelim;
    EXPECT_EQ(b.PlacementText(), c.placement);
  }

  TBout b = ScoredBout(0, 0, 0, 0);
  b.Referee->Name = "Herb Dean";
  EXPECT_EQ(b.VersusText(), "Alpha vs Beta");
  EXPECT_EQ(b.SummaryText(), "Alpha vs Beta (Undercard) Result: N/A");
  // A bout line holds the two names, round, seconds, result text and referee name, each followed
  // by ';'.
  EXPECT_EQ(b.ToLine(), "Alpha;Beta;0;0;N/A;Herb Dean;");
  b.Winner = 1;
  // WinnerText puts the winner, chosen by index 0 or 1, before the loser.
  EXPECT_EQ(b.WinnerText(), "Beta ( vs Alpha)");
  b.Winner = 0;
  EXPECT_EQ(b.WinnerText(), "Alpha ( vs Beta)");

  // Empty texts and ';' would shift the fields of the card file's bout line.
  TBout odd;
  odd.Fighter1->Name = "A;B";
  odd.Round = 2;
  odd.Seconds = 31;
  odd.ResultText = "";
  // In the line a ';' in a name becomes ',', and an empty name, result or referee name becomes
  // "Unknown".
  EXPECT_EQ(odd.ToLine(), "A,B;Unknown;2;31;Unknown;Unknown;");
  EXPECT_EQ(SplitFields(odd.ToLine()).size(), 6u);
}

}  // namespace
}  // namespace zvk
