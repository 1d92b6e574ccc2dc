/*
 * Turns the played bouts into the results window's captioned lines. The constructor sums the
 * bouts' durations, counts the bouts whose two fighters share each weight class, and counts the
 * ways bouts ended by matching each bout's result type against result texts read from the misc
 * list. Null bouts are skipped by every count and sum.
 */
#include "FightResultsStatistics.h"

#include <algorithm>
#include <climits>

#include "FightEngine.h"
#include "NamedLines.h"
#include "Numbers.h"
#include "TextFile.h"

namespace zvk {

namespace {

// The clock text of a sum of seconds; a sum beyond an int (never reached by played bouts) is held.
std::string Clock(long long seconds) {
  return TFightEngine::FormatFightTime(static_cast<int>(
      std::clamp(seconds, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX))));
}

}  // namespace

int TFightResultsStatistics::CountResultType(const std::vector<PBout>& bouts,
                                             const std::string& text) {
  // The match is exact, so a result type that differs from the caption in case or spacing counts
  // under no heading.
  return static_cast<int>(std::count_if(
      bouts.begin(), bouts.end(), [&](const PBout& b) { return b && b->ResultType == text; }));
}

int TFightResultsStatistics::CountClassBouts(const std::vector<PBout>& bouts, int weightClass) {
  return static_cast<int>(std::count_if(bouts.begin(), bouts.end(), [&](const PBout& b) {
    // A null fighter in either corner leaves the bout out of every class.
    return b && b->Fighter1 && b->Fighter2 && b->Fighter1->WeightClass == weightClass &&
           b->Fighter2->WeightClass == weightClass;
  }));
}

long long TFightResultsStatistics::TotalSeconds(const std::vector<PBout>& bouts) {
  long long sum = 0;
  for (const PBout& b : bouts)
    if (b) sum += b->FightDuration();
  return sum;
}

TFightResultsStatistics::TFightResultsStatistics(const std::vector<PBout>& bouts,
                                                 const TStrings& misc) {
  const auto count = static_cast<long long>(bouts.size());
  NumFights = LineAt(misc, mlResultsFights) + ": " + IntToStr(static_cast<int>(count));
  const long long total = TotalSeconds(bouts);
  // The average is whole seconds by integer division: three bouts totalling 1000 s give 333 s. An
  // empty list gives 0 instead of dividing by zero.
  AverageDuration =
      LineAt(misc, mlResultsAverageDuration) + ": " + Clock(count > 0 ? total / count : 0);
  TotalDuration = LineAt(misc, mlResultsTotalDuration) + ": " + Clock(total);
  // Each class caption sits c lines before the bantamweight line, so class 2 reads
  // mlResultsBantamweight - 2.
  for (int c = kWeightClassCount - 1; c >= 0; --c)
    ClassBouts[static_cast<size_t>(c)] = LineAt(misc, mlResultsBantamweight - c) + " " +
                                         LineAt(misc, mlResultsClassSuffix) + ": " +
                                         IntToStr(CountClassBouts(bouts, c));
  // Knockouts and referee stoppages are counted under one heading.
  TKO = LineAt(misc, mlResultsKnockouts) + ": " +
        IntToStr(CountResultType(bouts, LineAt(misc, mlKnockout)) +
                 CountResultType(bouts, LineAt(misc, mlRefereeStoppage)));
  Submissions = LineAt(misc, mlSubmission) + ": " +
                IntToStr(CountResultType(bouts, LineAt(misc, mlSubmission)));
  // The judges' verdict replaces the time-up text of a bout that went the distance, so every
  // verdict line counts as a decision, the drawn ones too.
  int decisions = 0;
  for (const TMiscLine line : {mlDecision, mlDecisionUnanimous, mlDecisionSplit, mlDecisionMajority,
                               mlDrawOneCard, mlDraw})
    decisions += CountResultType(bouts, LineAt(misc, line));
  Decissions = LineAt(misc, mlResultsDecisions) + ": " + IntToStr(decisions);
}

}  // namespace zvk
