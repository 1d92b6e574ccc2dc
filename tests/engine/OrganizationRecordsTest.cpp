// The organization's six records, the champions and the card's knockout and submission of the
// night.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "FightCard.h"
#include "ScriptedRandom.h"

namespace zvk {
namespace {

using test::EngineHarness;
using test::MakeEngineFighter;

struct RecordsTest : ::testing::Test {
  RecordsTest() {
    org->Name = "Test League";
    org->Champions = TOrganization::NewChampionsList();
    h.Engine.Organization = org;
    h.Utils->ShowRecordsOnPBP = true;
    h.PrepareBout();
  }
  TFightEngine& E() { return h.Engine; }
  TBout& Bout() { return *h.Engine.CurrentBout; }
  TOrganizationRecord& Record(int slot) { return org->Records[static_cast<size_t>(slot)]; }
  // Both fighters scored s in round 1, which lasted d seconds: rated 8 s^2 / d.
  void Rate(int s, int d) {
    E().Fighters[0]->StrikingScore[1] = s;
    E().Fighters[1]->StrikingScore[1] = s;
    Bout().Round = 1;
    Bout().Seconds = d;
  }
  // The lines written since the mark.
  TStrings Since(size_t mark) const {
    return TStrings(h.Engine.PlayByPlay().begin() + static_cast<long>(mark),
                    h.Engine.PlayByPlay().end());
  }
  bool Wrote(size_t mark, const std::string& line) const {
    const TStrings added = Since(mark);
    return std::find(added.begin(), added.end(), line) != added.end();
  }
  void BestAndWorst() {
    E().checkBestFight();
    E().checkWorstFight();
  }

  POrganization org = std::make_shared<TOrganization>();
  EngineHarness h;
};

TEST_F(RecordsTest, FirstFightOfEmptyRecords) {
  Rate(100, 200);  // 400
  Bout().Statistics[0].DamageDealt = 80;
  Bout().Statistics[1].DamageDealt = 30;
  E().State.WinnerSlot = 0;
  Bout().Winner = 0;
  Bout().ResultType = "KO";  // Misc.txt line 40
  const size_t mark = E().PlayByPlay().size();
  E().checkMoreDamageFight();
  BestAndWorst();
  E().CheckFastestKO(*E().Fighters[0], *E().Fighters[1]);
  E().CheckFastestSubmission(*E().Fighters[0], *E().Fighters[1]);

  EXPECT_DOUBLE_EQ(Record(rsBestFight).Value, 400);
  EXPECT_EQ(Record(rsBestFight).Holder, "Ann Alpha");
  EXPECT_EQ(Record(rsBestFight).Opponent, "Bea Beta");
  EXPECT_EQ(Record(rsBestFight).Time, 200);
  EXPECT_EQ(Record(rsBestFight).Event, "Fight Night");  // Misc.txt line 91 outside a card
  EXPECT_DOUBLE_EQ(Record(rsWorstFight).Value, 0);
  EXPECT_DOUBLE_EQ(Record(rsMostDamageFight).Value, 80);
  EXPECT_EQ(Record(rsFastestKO).Time, 200);
  EXPECT_EQ(Record(rsFastestKO).Holder, "Ann Alpha");
  EXPECT_EQ(Record(rsFastestSubmission).Time, 0);
  EXPECT_TRUE(Wrote(mark, "*****misc 112"));
  EXPECT_TRUE(Wrote(mark, "*****misc 92 misc 95"));
  EXPECT_FALSE(Wrote(mark, "*****misc 92 misc 93"));  // the first damage record is not announced
  EXPECT_FALSE(Wrote(mark, "*****misc 113"));
}

TEST_F(RecordsTest, BestAndWorstFight) {
  struct Case {
    const char* name;
    int s, d;  // this bout's rating 8 s^2 / d
    double startWorst;
    double best, worst;
  };
  // Starting from best 400 and the worst given.
  const Case cases[] = {
      {"the same rating as the best replaces it", 100, 200, 100, 400, 100},
      {"between the two is neither", 75, 200, 100, 400, 100},
      {"below both is the worst", 25, 200, 100, 400, 25},
      {"at the worst replaces it", 50, 200, 100, 400, 100},
      // Rated 900 afresh: the record holds the rating before the cap of 750.
      {"over the cap", 150, 200, 100, 900, 100},
      {"far over the cap", 200, 40, 100, 8000, 100},
      // The stored rating is capped at 750, below the best it has just set: still not the worst.
      {"over the cap with no worst fight yet", 200, 40, 0, 8000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record(rsBestFight).Value = 400;
    Record(rsBestFight).Holder = "Old";
    Record(rsWorstFight).Value = c.startWorst;
    Record(rsWorstFight).Holder = "Old";
    Rate(c.s, c.d);
    BestAndWorst();
    EXPECT_DOUBLE_EQ(Record(rsBestFight).Value, c.best);
    EXPECT_DOUBLE_EQ(Record(rsWorstFight).Value, c.worst);
    EXPECT_DOUBLE_EQ(Bout().Rating, std::min(8.0 * c.s * c.s / c.d, 750.0));  // kept capped
  }
}

TEST_F(RecordsTest, FastestFinishOnlyWhenStrictlyFaster) {
  Record(rsFastestKO).Time = 200;
  Record(rsFastestKO).Holder = "Old";
  Bout().ResultType = "KO";
  Rate(10, 200);
  E().CheckFastestKO(*E().Fighters[1], *E().Fighters[0]);
  EXPECT_EQ(Record(rsFastestKO).Holder, "Old");
  Rate(10, 199);
  E().CheckFastestKO(*E().Fighters[1], *E().Fighters[0]);
  EXPECT_EQ(Record(rsFastestKO).Holder, "Bea Beta");
  EXPECT_EQ(Record(rsFastestKO).Opponent, "Ann Alpha");
  // A method that only starts with the finish's text is not that finish.
  Bout().ResultType = "Submission ";
  Rate(10, 10);
  E().CheckFastestSubmission(*E().Fighters[0], *E().Fighters[1]);
  EXPECT_EQ(Record(rsFastestSubmission).Time, 0);
}

TEST_F(RecordsTest, MostDamageInAFightGoesToWhoDealtIt) {
  Record(rsMostDamageFight).Value = 50;
  Bout().Winner = 0;  // the winner dealt less
  Bout().Statistics[0].DamageDealt = 20;
  Bout().Statistics[1].DamageDealt = 70;
  const size_t mark = E().PlayByPlay().size();
  E().checkMoreDamageFight();
  EXPECT_DOUBLE_EQ(Record(rsMostDamageFight).Value, 70);
  EXPECT_EQ(Record(rsMostDamageFight).Holder, "Bea Beta");
  EXPECT_EQ(Record(rsMostDamageFight).Opponent, "Ann Alpha");
  EXPECT_EQ(Since(mark), (TStrings{"*****misc 92 misc 93"}));
  // Equal damage counts as slot 1's.
  Bout().Statistics[0].DamageDealt = 90;
  Bout().Statistics[1].DamageDealt = 90;
  E().checkMoreDamageFight();
  EXPECT_EQ(Record(rsMostDamageFight).Holder, "Bea Beta");
}

TEST_F(RecordsTest, OneHitRecordFromTheBlowsOfTheFight) {
  struct Case {
    const char* name;
    double damage;
    double value;
    const char* holder;
  };
  const Case cases[] = {
      {"a first blow sets it", 40, 40, "Ann Alpha"},
      {"a weaker blow does not", 30, 40, "Ann Alpha"},
      {"a blow of 0 never does", 0, 40, "Ann Alpha"},
      {"a stronger blow does", 45, 45, "Ann Alpha"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScriptedRandom dice;
    TRandomScope scope(dice);
    E().DamageFighter(*E().Fighters[0], *E().Fighters[1], c.damage);
    EXPECT_DOUBLE_EQ(Record(rsMostDamageHit).Value, c.value);
    EXPECT_EQ(Record(rsMostDamageHit).Holder, c.holder);
  }
  // On an empty slot, neither a blow of 0 nor a negative one (counted as 1 in the statistics)
  // sets a record.
  org->Records[rsMostDamageHit] = TOrganizationRecord();
  E().DamageFighter(*E().Fighters[1], *E().Fighters[0], 0);
  E().DamageFighter(*E().Fighters[1], *E().Fighters[0], -5);
  EXPECT_DOUBLE_EQ(Record(rsMostDamageHit).Value, 0);
  EXPECT_EQ(Record(rsMostDamageHit).Holder, "Unknown");
}

TEST_F(RecordsTest, Champions) {
  struct Case {
    const char* name;
    const char* holder;  // champion of class 2 before
    int class0, class1;
    int winner;        // -1 draw
    const char* line;  // the champion line written, or none
    const char* after;
  };
  const Case cases[] = {
      {"the champion keeps the title", "Ann Alpha", 2, 2, 0, "misc 107", "Ann Alpha"},
      {"a new champion", "Ann Alpha", 2, 2, 1, "misc 108", "Bea Beta"},
      {"a vacant title is won", "", 2, 2, 0, "misc 108", "Ann Alpha"},
      {"a champion of another class is new here", "Ann Alpha", 2, 3, 0, "misc 108", "Ann Alpha"},
      {"a draw keeps the holder in slot 1", "Bea Beta", 2, 2, -1, "misc 107", "Bea Beta"},
      {"a draw keeps the holder in slot 0", "Ann Alpha", 2, 2, -1, "misc 107", "Ann Alpha"},
      {"a draw for a vacant title leaves it vacant", "", 2, 2, -1, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    org->Champions = TOrganization::NewChampionsList();
    org->Champions[2] = c.holder;
    Bout().TitleBout = true;
    Bout().Winner = c.winner;
    E().Fighters[0]->WeightClass = c.class0;
    E().Fighters[1]->WeightClass = c.class1;
    const TFighter& w = c.winner == 1 ? *E().Fighters[1] : *E().Fighters[0];
    const TFighter& l = c.winner == 1 ? *E().Fighters[0] : *E().Fighters[1];
    const size_t mark = E().PlayByPlay().size();
    E().CheckChampion(w, l);
    EXPECT_EQ(org->Champions[2], c.after);
    if (c.line)
      EXPECT_EQ(Since(mark), (TStrings{"", "", c.line}));
    else
      EXPECT_TRUE(Since(mark).empty());
  }
  // Not a title bout: nothing changes.
  Bout().TitleBout = false;
  org->Champions[2] = "Ann Alpha";
  E().CheckChampion(*E().Fighters[1], *E().Fighters[0]);
  EXPECT_EQ(org->Champions[2], "Ann Alpha");
  // A champions list too short for the class grows to it.
  Bout().TitleBout = true;
  Bout().Winner = 1;
  org->Champions.clear();
  E().Fighters[1]->WeightClass = 5;
  E().CheckChampion(*E().Fighters[1], *E().Fighters[0]);
  ASSERT_EQ(org->Champions.size(), 6u);
  EXPECT_EQ(org->Champions[5], "Bea Beta");
}

TEST_F(RecordsTest, KnockoutAndSubmissionOfTheNightOnlyInCardMode) {
  auto card = std::make_shared<TFightCard>();
  E().CurrentCard = card;
  E().CheckKOOfTheNight(30);
  EXPECT_EQ(card->KOOfTheNight, nullptr);
  E().CardMode = true;
  const PBout first = E().CurrentBout;
  E().CheckKOOfTheNight(30);
  E().CurrentBout = std::make_shared<TBout>();
  E().CheckKOOfTheNight(20);  // a later but weaker knockout
  EXPECT_EQ(card->KOOfTheNight, first);
  EXPECT_DOUBLE_EQ(card->BestKOScore, 30);
  E().CheckSubOfTheNight(12);
  EXPECT_EQ(card->SubmissionOfTheNight, E().CurrentBout);
  EXPECT_DOUBLE_EQ(card->BestSubmissionScore, 12);
}

}  // namespace
}  // namespace zvk
