// Closing a fight: the ranking-point table, the clock held at the round's end, the statistics
// block, the results in both histories (saved or not, read back from their files), the title
// flags, draws and replays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "Paths.h"
#include "RecordHistory.h"
#include "ScriptedRandom.h"
#include "TextFile.h"
#include "WritableRoot.h"

namespace zvk {
namespace {

using test::EngineHarness;
using test::MakeEngineFighter;
using test::ScriptedRandom;

// A fighter of the given ranking points (all attributes 0, the points in one history entry).
PFighter Ranked(const std::string& name, double points, int weightClass = 2) {
  auto f = MakeEngineFighter(name, name, 0);
  f->WeightClass = weightClass;
  TFightResult r;
  r.RankingPoints = points;
  f->History.Fights.push_back(r);
  return f;
}

TEST(RankingPoints, Table) {
  struct Case {
    const char* name;
    double rf, ro;
    int wf, wo;
    char outcome;  // 'W' win, 'L' loss, 'D' draw
    double change;
  };
  const Case cases[] = {
      {"win over a much stronger opponent", 100, 300, 2, 2, 'W', 36},
      {"win over a stronger opponent", 100, 150, 2, 2, 'W', 12},
      {"win over an equal", 200, 200, 2, 2, 'W', 16},
      {"win over a much weaker opponent", 300, 100, 2, 2, 'W', 5},
      {"loss to a much stronger opponent", 100, 300, 2, 2, 'L', -3},
      {"loss to a stronger opponent", 100, 150, 2, 2, 'L', -5},
      {"loss to an equal", 200, 200, 2, 2, 'L', -10},
      {"loss to a much weaker opponent", 300, 136, 2, 2, 'L', -30},
      {"heavyweight beats a lightweight", 200, 200, 6, 2, 'W', 6.4},
      {"lightweight beats a heavyweight", 200, 200, 2, 6, 'W', 25.6},
      {"loss to a lighter opponent", 200, 200, 6, 2, 'L', -16},
      // Kept as written: seven classes apart the factor falls below zero.
      {"win over an opponent seven classes lighter", 200, 200, 7, 0, 'W', -0.8},
      {"draw with a stronger opponent", 100, 300, 2, 2, 'D', 15},
      {"draw with an equal", 200, 200, 2, 2, 'D', 6},
  };
  EngineHarness h;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto f = Ranked("F", c.rf, c.wf);
    auto o = Ranked("O", c.ro, c.wo);
    const double change = c.outcome == 'D' ? h.Engine.GetDrawRankingPoints(*f, *o)
                                           : h.Engine.ModifyRankingPoints(*f, *o, c.outcome == 'W');
    EXPECT_NEAR(change, c.change, 1e-9);
  }
}

struct ResultFixture : ::testing::Test {
  ResultFixture() {
    h.Utils->Winner = {"%a1 defeats %d1 by %method"};
    h.Utils->Draw = {"%a1 and %d1 fight to a draw"};
    h.Utils->RecordsDir = root.Path("Records/");
    h.Utils->ColorComments = false;
  }
  // Closes a prepared bout as a decision for the slot (-1 draw) at the given clock, or as
  // another finish kind with its method and detail.
  void Finish(int winner, int seconds = 300, int kind = fkDecision, const char* method = nullptr,
              const char* detail = nullptr) {
    TFightEngine& e = h.Engine;
    e.CurrentBout->Seconds = seconds;
    e.CurrentBout->Round = 3;
    e.State.WinnerSlot = winner;
    e.State.FinishKind = kind;
    e.State.ResultMethod = e.State.ResultDetail = winner == -1 ? "misc 7" : "misc 3";
    if (method) e.State.ResultMethod = method;
    if (detail) e.State.ResultDetail = detail;
    ScriptedRandom dice;
    dice.ThenAlways(0);
    TRandomScope scope(dice);
    e.FinishFight(winner);
  }
  test::WritableRoot root;
  EngineHarness h;
};

TEST_F(ResultFixture, ClockIsHeldAtTheRoundsEndUnlessTheBoutHasNoTimeLimits) {
  h.PrepareBout();
  Finish(0, 310);
  EXPECT_EQ(h.Engine.CurrentBout->Seconds, 300);
  h.PrepareBout();
  h.Engine.CurrentBout->NoTimeLimits = true;
  Finish(0, 310);
  EXPECT_EQ(h.Engine.CurrentBout->Seconds, 310);
}

TEST_F(ResultFixture, StatisticsBlockInItsOrder) {
  TBout& bout = h.PrepareBout();
  TStatistic& s = bout.Statistics[1];
  s.PunchesThrown = 10;
  s.PunchesLanded = 4;
  s.SubmissionAttempts = 3;
  s.SubmissionSuccesses = 1;
  s.DamageDealt = 12.345;
  s.GroundTime = 42;
  TFightEngine& e = h.Engine;
  const size_t before = e.PlayByPlay().size();
  e.WriteStatistics(*e.Fighters[1]);
  const TStrings added(e.PlayByPlay().begin() + static_cast<long>(before), e.PlayByPlay().end());
  EXPECT_EQ(added, (TStrings{"", "misc 17: Bea Beta", "misc 11 4/10 (40%)", "misc 12 0/0 (0%)",
                             "misc 14 0/0 (0%)", "misc 13 0/0 (0%)", "misc 16 0/0 (0%)",
                             "misc 15 1/3 (33%)", "misc 48 0/0 (0%)", "misc 18 12,35", "misc 49 0",
                             "misc 50 0", "ground time 42 s"}));
}

TEST_F(ResultFixture, WithSaveRecordsOffNothingReachesTheHistories) {
  h.Utils->SaveRecords = false;
  h.Utils->ShowRankingMods = true;
  TBout& bout = h.PrepareBout();
  Finish(0);
  EXPECT_TRUE(h.Engine.Fighters[0]->History.Fights.empty());
  EXPECT_TRUE(h.Engine.Fighters[1]->History.Fights.empty());
  EXPECT_FALSE(FileExists(root.Path("Records/Ann Alpha.txt")));
  EXPECT_EQ(std::count(h.Engine.PlayByPlay().begin(), h.Engine.PlayByPlay().end(), "misc 110"), 0);
  // The bout keeps its result, rating and play-by-play, and is in the played list.
  EXPECT_EQ(bout.ResultText, "Ann Alpha defeats Bea Beta by misc 3");
  EXPECT_EQ(bout.ResultType, "misc 3");
  EXPECT_EQ(bout.Winner, 0);
  EXPECT_EQ(bout.PBPLines, h.Engine.GetPBPLines());
  ASSERT_EQ(h.Engine.PlayedBouts.size(), 1u);
  EXPECT_EQ(h.Engine.PlayedBouts[0].get(), &bout);
  EXPECT_EQ(h.View.IsEnabled(TEngineControl::btPlay), 0);
  EXPECT_TRUE(h.Engine.State.FightFinished);
}

// The finished bout takes the play-by-play over instead of a copy of it: it must keep exactly the
// lines it finished with, whatever the engine writes or clears afterwards (a record line after the
// hand-over, the next bout's preparation), while the engine still reads its whole text.
TEST_F(ResultFixture, TheBoutKeepsThePlayByPlayItFinishedWith) {
  TBout& bout = h.PrepareBout();
  TFightEngine& e = h.Engine;
  e.WriteText("an exchange");
  Finish(0);
  // Lent, not copied: the engine reads the bout's own list.
  EXPECT_EQ(&e.PlayByPlay(), &bout.PBPLines);
  const TStrings atTheEnd = bout.PBPLines;
  EXPECT_EQ(std::count(atTheEnd.begin(), atTheEnd.end(), "an exchange"), 1);
  EXPECT_EQ(e.PlayByPlay(), atTheEnd);

  e.WriteText("a record line");
  EXPECT_EQ(bout.PBPLines, atTheEnd);
  TStrings more = atTheEnd;
  more.push_back("a record line");
  EXPECT_EQ(e.PlayByPlay(), more);
  EXPECT_EQ(h.View.Lines, more);

  auto next = std::make_shared<TBout>(bout);
  e.CurrentBout = next;
  e.PrepareFight();
  EXPECT_EQ(std::count(e.PlayByPlay().begin(), e.PlayByPlay().end(), "an exchange"), 0);
  EXPECT_TRUE(next->PBPLines.empty());
  EXPECT_EQ(bout.PBPLines, atTheEnd);
}

TEST_F(ResultFixture, WithSaveRecordsOnBothHistoriesAreWrittenAndReadBack) {
  h.Utils->SaveRecords = true;
  h.Utils->ShowRankingMods = true;
  auto a = Ranked("Ann Alpha", 100);
  auto b = Ranked("Bea Beta", 300);
  a->Strategy = MakeEngineFighter("x", "x")->Strategy;
  b->Strategy = a->Strategy;
  TBout& bout = h.PrepareBout(a, b);
  bout.Reaction = 4;
  bout.EventName = "Ignored";  // PrepareFight set "Unknown" outside card mode
  Finish(0);
  const TFightResult& ra = a->History.Fights.back();
  const TFightResult& rb = b->History.Fights.back();
  EXPECT_EQ(ra.Result, 1);
  EXPECT_EQ(rb.Result, 0);
  // The winner's +36 counts in the loser's change: 136 is below half of 300.
  EXPECT_NEAR(ra.RankingPoints, 36, 1e-9);
  EXPECT_NEAR(rb.RankingPoints, -30, 1e-9);
  EXPECT_EQ(ra.Opponent, "Bea Beta");
  EXPECT_EQ(ra.Organization, "Test League");
  EXPECT_EQ(ra.Round, 3);
  EXPECT_EQ(ra.Time, "5:00");
  EXPECT_EQ(ra.Method, "misc 3");
  EXPECT_EQ(ra.ResultDesc, "misc 3");
  EXPECT_EQ(ra.ResultType, 4);
  EXPECT_EQ(ra.FightHype, 4);
  // The ranking lines: "\r\n" and the change for each fighter.
  EXPECT_EQ(std::count(h.Engine.PlayByPlay().begin(), h.Engine.PlayByPlay().end(), "misc 110"), 1);
  EXPECT_EQ(std::count(h.Engine.PlayByPlay().begin(), h.Engine.PlayByPlay().end(), "misc 111"), 1);

  for (const PFighter& f : {a, b}) {
    TRecordHistory back;
    back.LoadFromFile(root.Path("Records/" + f->Name + ".txt"));
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Fights[1].ToLine(), f->History.Fights[1].ToLine());
  }
}

TEST_F(ResultFixture, ADrawNamesSlotZeroFirstAndGivesBothTheDrawLine) {
  h.Utils->SaveRecords = true;
  TBout& bout = h.PrepareBout();
  Finish(-1);
  EXPECT_EQ(bout.Winner, -1);
  EXPECT_EQ(bout.ResultText, "Ann Alpha and Bea Beta fight to a draw");
  for (const PFighter& f : h.Engine.Fighters) {
    EXPECT_EQ(f->History.Fights.back().Result, -1);
    EXPECT_EQ(f->History.Fights.back().ResultDesc, "misc 7");
    EXPECT_GT(f->History.Fights.back().RankingPoints, 0);
  }
}

// The doctor's stoppage is told just before the result line, the wounded fighter named first;
// no other finish brings the doctor in.
TEST_F(ResultFixture, DoctorStoppageIsToldBeforeTheResult) {
  h.Utils->DoctorStoppageCuts = {"The doctor waves it off for %a1"};
  struct Case {
    const char* name;
    int kind;
    const char* method;
    TStrings first;
  };
  for (const Case& c :
       {Case{"doctor stoppage",
             fkDoctorStoppage,
             "Doctor Stoppage",
             {"The doctor waves it off for Ann Alpha",
              "Bea Beta defeats Ann Alpha by Doctor Stoppage (cut)"}},
        Case{"knockout", fkKnockout, "KO", {"Bea Beta defeats Ann Alpha by KO (cut)", ""}}}) {
    SCOPED_TRACE(c.name);
    h.PrepareBout();
    const auto mark = static_cast<long>(h.Engine.PlayByPlay().size());
    Finish(1, 100, c.kind, c.method, "cut");
    const TStrings& lines = h.Engine.PlayByPlay();
    ASSERT_GE(lines.size(), static_cast<size_t>(mark) + 2);
    EXPECT_EQ(TStrings(lines.begin() + mark, lines.begin() + mark + 2), c.first);
  }
}

TEST_F(ResultFixture, TitleFlagsFollowTheTitleCheck) {
  struct Case {
    const char* name;
    const char* holder;
    int winner;
    bool before0, after0, before1, after1;
  };
  const Case cases[] = {
      {"the champion defends", "Ann Alpha", 0, true, true, false, false},
      {"the challenger takes the title", "Ann Alpha", 1, true, false, false, true},
      {"a vacant title is won", "", 0, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineHarness& e = h;
    e.Utils->SaveRecords = true;
    auto org = std::make_shared<TOrganization>();
    org->Name = "Test League";
    org->Champions = TOrganization::NewChampionsList();
    org->Champions[2] = c.holder;
    e.Engine.Organization = org;
    auto a = MakeEngineFighter("Ann Alpha", "a");
    auto b = MakeEngineFighter("Bea Beta", "b");
    a->WeightClass = b->WeightClass = 2;
    TBout& bout = e.PrepareBout(a, b);
    bout.TitleBout = true;
    Finish(c.winner);
    EXPECT_EQ(a->History.Fights.back().ChampionBefore, c.before0);
    EXPECT_EQ(a->History.Fights.back().ChampionAfter, c.after0);
    EXPECT_EQ(b->History.Fights.back().ChampionBefore, c.before1);
    EXPECT_EQ(b->History.Fights.back().ChampionAfter, c.after1);
    EXPECT_TRUE(a->History.Fights.back().TitleBout);
    // The saved lines say the same.
    TRecordHistory back;
    back.LoadFromFile(root.Path("Records/Bea Beta.txt"));
    EXPECT_EQ(back.Fights.back().ChampionAfter, c.after1);
    DeleteFileIfPresent(root.Path("Records/Ann Alpha.txt"));
    DeleteFileIfPresent(root.Path("Records/Bea Beta.txt"));
  }
}

TEST_F(ResultFixture, AFightNamedSoThatItCannotBeSavedIsClosedAndSaysSo) {
  h.Utils->SaveRecords = true;
  TBout& bout = h.PrepareBout(MakeEngineFighter("a/b", "x"), MakeEngineFighter("Bea Beta", "y"));
  Finish(1);
  EXPECT_EQ(bout.Winner, 1);
  ASSERT_EQ(h.View.Messages.size(), 1u);
  EXPECT_EQ(h.View.Messages[0].Kind, mkError);
  EXPECT_TRUE(FileExists(root.Path("Records/Bea Beta.txt")));
  EXPECT_EQ(h.Engine.PlayedBouts.size(), 1u);
}

}  // namespace
}  // namespace zvk
