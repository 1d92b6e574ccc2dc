// The bout table (tools/bouttable): the figures a world is judged by, counted from a small table
// of outcomes, and seeded bouts of the shipped root that end soundly and play the same twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ApplicationUtils.h"
#include "BoutReading.h"
#include "BoutTable.h"
#include "Errors.h"
#include "Fighter.h"
#include "FighterListUtils.h"
#include "OrganizationList.h"
#include "Paths.h"
#include "TempDir.h"
#include "TextFile.h"

namespace zvk::bouttable {
namespace {

const std::string kRoot = ZVK_DATA_ROOT;

TBoutOutcome Outcome(int cls, double points0, double points1, TMethod method, int winner) {
  TBoutOutcome o;
  o.WeightClass = cls;
  o.Names = {"A" + std::to_string(cls), "B" + std::to_string(cls)};
  o.RankingPoints = {points0, points1};
  o.Method = method;
  o.Round = method == mdDecision || method == mdDraw ? 3 : 1;
  o.Winner = winner;
  return o;
}

TEST(BoutTable, FiguresCountTheBetterRankedFighterDecisionsAndSubmissionShares) {
  const std::vector<TBoutOutcome> outcomes = {
      // Class 0: the better-ranked wins in either corner, loses once; one of four by submission.
      Outcome(0, 300, 200, mdKO, 0),
      Outcome(0, 200, 300, mdSubmission, 1),
      Outcome(0, 250, 240, mdDecision, 1),
      Outcome(0, 250, 240, mdDecision, 0),
      // Class 2: a draw counts against the better-ranked's wins and as a decision; equal points
      // tell nothing of who is better and are left out of that figure only.
      Outcome(2, 310, 300, mdDraw, -1),
      Outcome(2, 280, 280, mdSubmission, 0),
      Outcome(2, 400, 100, mdSubmission, 0),
      Outcome(2, 100, 400, mdSubmission, 0),
  };
  const TWorldFigures f = Figures(outcomes);
  EXPECT_EQ(f.Bouts, 8);
  // Better-ranked: wins 0, 2, 4(no), 6, 7(no: slot 0 has fewer points) of seven ranked bouts.
  EXPECT_NEAR(f.BetterRankedWins, 100.0 * 4 / 7, 1e-9);
  EXPECT_NEAR(f.Decisions, 100.0 * 3 / 8, 1e-9);
  EXPECT_NEAR(f.SubmissionSpread, 75.0 - 25.0, 1e-9);

  const std::string table = FormatTable(outcomes);
  EXPECT_NE(table.find("Submission"), std::string::npos);
  EXPECT_NE(table.find("LW"), std::string::npos);
  EXPECT_EQ(table.find("MW"), std::string::npos) << "a class without bouts has no column";
}

TEST(BoutTable, SeededBoutsOfTheShippedRootEndSoundlyAndPlayTheSameTwice) {
  TBoutTableOptions options;
  options.Bouts = 60;
  options.Seed = 7;
  const std::vector<TBoutOutcome> first = PlayBouts(kRoot, options);
  const std::vector<TBoutOutcome> again = PlayBouts(kRoot, options);
  ASSERT_EQ(first.size(), 60u);
  ASSERT_EQ(again.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    const TBoutOutcome& o = first[i];
    SCOPED_TRACE(o.Names[0] + " vs " + o.Names[1]);
    EXPECT_NE(o.Names[0], o.Names[1]);
    EXPECT_GE(o.Round, 1);
    EXPECT_LE(o.Round, options.Rounds);
    if (o.Method == mdDecision || o.Method == mdDraw) {
      EXPECT_EQ(o.Round, options.Rounds);
    }
    EXPECT_EQ(o.Winner < 0, o.Method == mdDraw);
    EXPECT_EQ(again[i].Names, o.Names);
    EXPECT_EQ(again[i].Method, o.Method);
    EXPECT_EQ(again[i].Winner, o.Winner);
    EXPECT_EQ(again[i].Round, o.Round);
  }

  options.Organization = "No Such League";
  EXPECT_THROW(PlayBouts(kRoot, options), EFileError);
}

// The reading of seeded bouts holds every line the engine wrote, in order, each under a state and
// a move's text under its list and record; the classes and organizations come in turn, the same
// seed reads the same, and the files are written with their index.
TEST(BoutReading, EveryLineStandsUnderItsStateAndTheSameSeedReadsTheSame) {
  TReadingOptions options;
  options.Bouts = 4;
  options.Seed = 11;
  const std::vector<TReadBout> bouts = ReadBouts(kRoot, options);
  ASSERT_EQ(bouts.size(), 4u);
  std::set<std::string> organizations;
  for (size_t i = 0; i < bouts.size(); ++i) {
    const TReadBout& b = bouts[i];
    SCOPED_TRACE(b.Summary);
    EXPECT_NE(b.Summary.find(std::string("  ") + TFighterListUtils::ClassNames[i] + "  "),
              std::string::npos);
    organizations.insert(b.Summary.substr(b.Summary.find("  ", 14) + 2, 3));
    ASSERT_EQ(b.Lines.size(), b.PlayByPlay.size());
    int moves = 0;
    for (size_t k = 0; k < b.Lines.size(); ++k) {
      EXPECT_EQ(b.Lines[k].Text, b.PlayByPlay[k]) << "line " << k + 1;
      EXPECT_EQ(b.Lines[k].State.rfind("R", 0), 0u) << b.Lines[k].State;
      // After the finish no position is told: a submission's finish leaves the hold's failure
      // position in the state.
      if (b.Lines[k].State.find("| FINISHED") != std::string::npos) {
        EXPECT_NE(b.Lines[k].State.find(" | fight over | "), std::string::npos) << b.Lines[k].State;
      }
      if (b.Lines[k].Record.empty()) continue;
      ++moves;
      EXPECT_NE(b.Lines[k].Source.find(" acts: "), std::string::npos);
      EXPECT_NE(b.Lines[k].Source.find(".txt:"), std::string::npos);
    }
    EXPECT_GT(moves, 0);
    EXPECT_NE(b.Result.find(" by "), std::string::npos);
    EXPECT_EQ(FormatReading(b), FormatReading(ReadBouts(kRoot, options)[i]));
  }
  EXPECT_EQ(organizations.size(), 3u) << "the three organizations in turn";
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NE(bouts[i].Header.find(", 5 rounds of"), std::string::npos) << bouts[i].Header;

  test::TempDir dir;
  WriteReadings(bouts, dir.Folder() + "read");
  const TStrings index = ReadLines(dir.Folder() + "read/index.txt");
  EXPECT_EQ(index.size(), 4u);
  const TStrings first = ReadLines(dir.Folder() + "read/bout-01.txt");
  ASSERT_GT(first.size(), bouts[0].Lines.size());
  EXPECT_NE(first.back().find("Round scores"), std::string::npos);
}

// The sample world plays like the sport as far as the engine's rules let it (tools/worldgen
// shapes it for this; its closing figures over 10,000 bouts are in tools/README.md). The
// bounds are wider than the world's own figures, so that a change of the engine's draws does not
// trip them, and narrow enough that the world as it was (the better-ranked fighter winning 78%,
// 6% decisions, lightweight submissions 30 points above another class) fails.
TEST(BoutTable, TheSampleWorldPlaysLikeTheSport) {
  TBoutTableOptions options;
  options.Bouts = 2000;
  options.Seed = 26;
  const std::vector<TBoutOutcome> outcomes = PlayBouts(kRoot, options);
  const TWorldFigures f = Figures(outcomes);
  std::printf("%s", FormatTable(outcomes).c_str());
  EXPECT_GE(f.BetterRankedWins, 60);
  EXPECT_LE(f.BetterRankedWins, 76);
  EXPECT_GE(f.Decisions, 9);
  EXPECT_LE(f.SubmissionSpread, 22);
}

// Bringing the world onto the engine's scale narrows its spread of quality; a card still needs
// contenders and a champion to be built around: in every class the best and the journeymen stand
// far apart in ranking points, and every organization's champion is one of the three best of his
// roster.
TEST(BoutTable, TheSampleWorldKeepsContendersAndChampionsNearTheTop) {
  const auto utils = std::make_shared<TApplicationUtils>(AsFolder(JoinPath(kRoot, "ZVK")));
  const TFighterListUtils pools(*utils);
  std::map<std::string, double> points;
  for (int c = 0; c < TFighterListUtils::ClassCount; ++c) {
    const TFighterList& pool = pools.ClassLists[c];
    ASSERT_GE(pool.size(), 8u) << TFighterListUtils::ClassNames[c];
    double best = pool.front()->RankingPoints();
    double least = best;
    for (const PFighter& f : pool) {
      points[f->Name] = f->RankingPoints();
      best = std::max(best, points[f->Name]);
      least = std::min(least, points[f->Name]);
    }
    EXPECT_GE(best - least, 150) << TFighterListUtils::ClassNames[c];
  }
  TOrganizationList list(utils->OrganizationsDir, utils->EventsDir);
  list.loadOrgList();
  ASSERT_FALSE(list.Organizations.empty());
  for (const POrganization& org : list.Organizations)
    for (int c = 0;
         c < TFighterListUtils::ClassCount && c < static_cast<int>(org->Champions.size()); ++c) {
      const std::string& champion = org->Champions[c];
      if (champion.empty()) continue;
      ASSERT_TRUE(points.count(champion)) << org->Acronym << " " << champion;
      const TStrings& roster = org->Rosters[c];
      const auto better = std::count_if(roster.begin(), roster.end(), [&](const std::string& name) {
        return points.count(name) && points[name] > points[champion];
      });
      EXPECT_LE(better, 2) << org->Acronym << " " << TFighterListUtils::ClassNames[c] << ": "
                           << champion << " (" << points[champion] << ")";
    }
}

}  // namespace
}  // namespace zvk::bouttable
