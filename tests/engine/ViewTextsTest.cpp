// The texts of the champions-and-records and fight-results windows, over a Misc list whose line i
// reads "M<i>", so each caption shows which line it came from.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChampionsAndRecords.h"
#include "Errors.h"
#include "FightResultsStatistics.h"

namespace zvk {
namespace {

TStrings NumberedMisc() {
  TStrings misc;
  for (int i = 0; i < 130; ++i)
    misc.push_back("M" + std::to_string(i));
  return misc;
}

PBout Played(int seconds, int class1, int class2, const std::string& resultType) {
  auto b = std::make_shared<TBout>();
  b->Round = 1;
  b->Seconds = seconds;
  b->Fighter1->WeightClass = class1;
  b->Fighter2->WeightClass = class2;
  b->ResultType = resultType;
  return b;
}

TEST(FightResultsStatistics, WithoutBoutsEverythingIsZero) {
  const TFightResultsStatistics s({}, NumberedMisc());
  EXPECT_EQ(s.NumFights, "M72: 0");
  EXPECT_EQ(s.AverageDuration, "M86: 0:00");
  EXPECT_EQ(s.TotalDuration, "M89: 0:00");
  EXPECT_EQ(s.ClassBouts[7], "M73 M81: 0");  // SHW
  EXPECT_EQ(s.ClassBouts[0], "M80 M81: 0");  // BW
  EXPECT_EQ(s.TKO, "M82: 0");
  EXPECT_EQ(s.Submissions, "M42: 0");
  EXPECT_EQ(s.Decissions, "M84: 0");
}

TEST(FightResultsStatistics, DurationsClassesAndResultTypes) {
  const std::vector<PBout> bouts = {
      Played(300, 3, 3, "M40"),  // a knockout of two welterweights
      Played(301, 3, 4, "M41"),  // a referee stoppage at catch weight: no class counts it
      Played(302, 7, 7, "M42"),  // a submission of two super heavyweights
      Played(0, 7, 7, "m46"),    // the result types are compared exactly
  };
  const TFightResultsStatistics s(bouts, NumberedMisc());
  EXPECT_EQ(s.NumFights, "M72: 4");
  EXPECT_EQ(s.TotalDuration, "M89: 15:03");
  EXPECT_EQ(s.AverageDuration, "M86: 3:45");  // 903 div 4: the fraction is dropped
  EXPECT_EQ(s.ClassBouts[3], "M77 M81: 1");
  EXPECT_EQ(s.ClassBouts[4], "M76 M81: 0");
  EXPECT_EQ(s.ClassBouts[7], "M73 M81: 2");
  EXPECT_EQ(s.TKO, "M82: 2");
  EXPECT_EQ(s.Submissions, "M42: 1");
  EXPECT_EQ(s.Decissions, "M84: 0");

  const TFightResultsStatistics three({bouts[0], bouts[1], bouts[2]}, NumberedMisc());
  EXPECT_EQ(three.AverageDuration, "M86: 5:01");
}

// A bout that went the distance carries the judges' verdict, not the time-up text: each verdict
// (won on the cards or drawn) is a decision; a stoppage is not.
TEST(FightResultsStatistics, EveryVerdictOfTheJudgesIsADecision) {
  const std::vector<PBout> bouts = {
      Played(900, 3, 3, "M3"),  Played(900, 3, 3, "M3"),  Played(900, 3, 3, "M4"),
      Played(900, 3, 3, "M5"),  Played(900, 3, 3, "M6"),  Played(900, 3, 3, "M7"),
      Played(900, 3, 3, "M46"), Played(100, 3, 3, "M42"),
  };
  const TFightResultsStatistics s(bouts, NumberedMisc());
  EXPECT_EQ(s.Decissions, "M84: 7");
  EXPECT_EQ(s.Submissions, "M42: 1");
  EXPECT_EQ(s.TKO, "M82: 0");
}

TEST(FightResultsStatistics, AShortMiscListRaises) {
  TStrings misc = NumberedMisc();
  misc.resize(80);
  EXPECT_THROW(TFightResultsStatistics({}, misc), EListError);
}

TOrganization Organization() {
  TOrganization o;
  o.Champions = TOrganization::NewChampionsList();
  o.Champions[6] = "Heavy Champ";
  o.Records.assign(rsRecordCount, TOrganizationRecord());
  const auto set = [&](int slot, const char* holder, double value, int time, const char* event) {
    TOrganizationRecord& r = o.Records[static_cast<size_t>(slot)];
    r.Holder = holder;
    r.Opponent = "Opp";
    r.Value = value;
    r.Time = time;
    r.Event = event;
  };
  set(rsBestFight, "Best", 512.5, 600, "Card Night");
  set(rsWorstFight, "Worst", 12, 600, "M91");
  set(rsFastestKO, "Quick", 0, 65, "Card Night");
  set(rsFastestSubmission, "Tapper", 0, 130, "M91");
  set(rsMostDamageFight, "Heavy", 140.5, 0, "Card Night");
  set(rsMostDamageHit, "Hitter", 33.333, 0, "Card Night");
  return o;
}

TEST(ChampionsAndRecords, LabelsOfTheSixRecordsAndTheChampions) {
  const TChampionsAndRecords t(Organization(), NumberedMisc());
  EXPECT_EQ(t.Champions[6], "Heavy Champ");
  EXPECT_EQ(t.Champions[2], "");  // vacant
  EXPECT_EQ(t.FastKO, "Quick (vs Opp) in Card Night 1:05 Minutes");
  EXPECT_EQ(t.FastSub, "Tapper (vs Opp) 2:10 Minutes");  // outside an event: no " in "
  EXPECT_EQ(t.MoreDamHit, "Hitter (vs Opp) in Card Night 33,33 HP");
  EXPECT_EQ(t.MoreDamageFight, "Heavy (vs Opp) in Card Night 140,50 HP");
  EXPECT_EQ(t.BestFight, "Best (vs Opp) in Card Night 512,50 Points");
  EXPECT_EQ(t.WorstFight, "Worst (vs Opp) 12,00 Points");
}

TEST(ChampionsAndRecords, ShortListsRaiseTheIndexError) {
  TOrganization fewChampions = Organization();
  fewChampions.Champions.resize(7);
  EXPECT_THROW(TChampionsAndRecords(fewChampions, NumberedMisc()), EListError);
  TOrganization fewRecords = Organization();
  fewRecords.Records.resize(5);
  EXPECT_THROW(TChampionsAndRecords(fewRecords, NumberedMisc()), EListError);
}

}  // namespace
}  // namespace zvk
