// Many seeded bouts over the shipped data root: every weight class, many pairings, each with its
// own seed. Each must end soundly (a finish, or the end of its last round), write no unexpanded
// macro, and between them they must show every kind of finish the exchanges can reach.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ShippedBout.h"

namespace zvk {
namespace {

// A '%' followed by a letter is a macro the play-by-play failed to expand.
bool HoldsMacro(const std::string& line) {
  for (size_t i = 0; i + 1 < line.size(); ++i)
    if (line[i] == '%' && std::isalpha(static_cast<unsigned char>(line[i + 1]))) return true;
  return false;
}

TEST(SeededBouts, ManyBoutsOfTheShippedWorldEndSoundly) {
  const test::ShippedWorld world = test::LoadShippedWorld(ZVK_DATA_ROOT);
  const std::vector<test::SeededPair> pairs = test::SeededPairs(world, 40);
  ASSERT_GE(pairs.size(), 200u);
  std::map<int, int> finishes;
  int submissions = 0;
  int deductions = 0;
  int standUps = 0;
  for (const test::SeededPair& pair : pairs) {
    const test::ShippedWorld w = test::WithPair(world, pair);
    test::ShippedBoutRunner runner(w);
    const int ticks = runner.Play(pair.Seed);
    const TFightEngine& e = runner.Engine;
    SCOPED_TRACE(pair.Fighter1->Name + " vs " + pair.Fighter2->Name + ", seed " +
                 std::to_string(pair.Seed));
    EXPECT_TRUE(e.State.FightFinished);
    EXPECT_FALSE(runner.Clock.Enabled());
    EXPECT_LT(ticks, 2000);
    ++finishes[e.State.FinishKind];
    if (e.State.FinishKind == fkDecision) {
      EXPECT_EQ(e.CurrentBout->Round, e.CurrentBout->GetRounds()) << "a decision before the end";
    } else {
      EXPECT_TRUE(e.State.FinishKind == fkKnockout || e.State.FinishKind == fkSubmission ||
                  e.State.FinishKind == fkDoctorStoppage || e.State.FinishKind == fkRefereeStoppage)
          << e.State.FinishKind;
      EXPECT_TRUE(e.State.WinnerSlot == 0 || e.State.WinnerSlot == 1);
      EXPECT_FALSE(e.State.ResultMethod.empty());
      EXPECT_FALSE(e.State.ResultDetail.empty());
    }
    if (e.State.FinishKind == fkSubmission && e.State.ResultMethod == e.MiscLine(42)) ++submissions;
    for (const PFighter& f : {pair.Fighter1, pair.Fighter2})
      for (int round = 1; round <= MaxRounds; ++round)
        deductions += f->PointDeductions[static_cast<size_t>(round)];
    // The referee's stand-up lines as they read for this pair, in either order.
    std::set<std::string> standUpLines;
    for (const TStrings* list : {&w.Utils->RefStandUp, &w.Utils->RefStandUpOneFighter})
      for (const std::string& text : *list) {
        standUpLines.insert(e.ReplaceCommentMacros(*e.Fighters[0], *e.Fighters[1], text));
        standUpLines.insert(e.ReplaceCommentMacros(*e.Fighters[1], *e.Fighters[0], text));
      }
    for (const std::string& line : e.GetPBPLines()) {
      EXPECT_FALSE(HoldsMacro(line)) << line;
      standUps += static_cast<int>(standUpLines.count(line));
    }
  }
  for (auto [kind, count] : finishes)
    std::printf("finish kind %d: %d bouts\n", kind, count);
  EXPECT_GT(finishes[0], 0) << "no knockout";
  EXPECT_GT(finishes[7], 0) << "no referee stoppage";
  EXPECT_GT(finishes[2], 0) << "no doctor stoppage";
  EXPECT_GT(finishes[4], 0) << "no decision";
  std::printf("submissions %d, point deductions %d, referee stand-ups %d\n", submissions,
              deductions, standUps);
  EXPECT_GT(submissions, 0) << "no submission";
  EXPECT_GT(deductions, 0) << "no point deducted";
  EXPECT_GT(standUps, 0) << "no referee stand-up";
}

}  // namespace
}  // namespace zvk
