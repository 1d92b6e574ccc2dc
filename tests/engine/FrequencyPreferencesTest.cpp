// The three frequency preferences move the engine the way the Configuration page's labels say:
// seeded bouts of the shipped world at the "High" end of each bar end more often in what the bar
// names than the same bouts at its "Low" end. (Submissions move least: most end in the referee's
// stoppage of a locked hold, which the preference does not touch.)
#include <gtest/gtest.h>

#include "ApplicationUtils.h"
#include "FightEngine.h"
#include "ShippedBout.h"

namespace zvk {
namespace {

// How many of the pairs' bouts end the way the predicate says, with the preference set.
int Count(const test::ShippedWorld& world, const std::vector<test::SeededPair>& pairs,
          int TApplicationUtils::*field, int value, bool (*ends)(const TFightEngine&)) {
  const int kept = (*world.Utils).*field;
  (*world.Utils).*field = value;
  int count = 0;
  for (const test::SeededPair& pair : pairs) {
    // Fresh copies: a bout leaves its fighters hurt.
    test::SeededPair copy{std::make_shared<TFighter>(*pair.Fighter1),
                          std::make_shared<TFighter>(*pair.Fighter2), pair.Seed};
    const test::ShippedWorld w = test::WithPair(world, copy);
    test::ShippedBoutRunner runner(w);
    runner.Play(pair.Seed);
    count += ends(runner.Engine) ? 1 : 0;
  }
  (*world.Utils).*field = kept;
  return count;
}

TEST(FrequencyPreferences, TheHighEndGivesMoreOfWhatEachBarNames) {
  const test::ShippedWorld world = test::LoadShippedWorld(ZVK_DATA_ROOT);
  const std::vector<test::SeededPair> pairs = test::SeededPairs(world, 40);
  const struct {
    const char* Bar;
    int TApplicationUtils::*Field;
    bool (*Ends)(const TFightEngine&);
  } cases[] = {
      {"KO Frequency", &TApplicationUtils::KOFrequency,
       [](const TFightEngine& e) { return e.State.FinishKind == fkKnockout; }},
      {"Submission Frequency", &TApplicationUtils::SubFrequency,
       [](const TFightEngine& e) {
         return e.State.FinishKind == fkSubmission && e.State.ResultMethod == e.MiscLine(42);
       }},
      {"Injury/Cut Frequency", &TApplicationUtils::InjuryFrequency,
       [](const TFightEngine& e) { return e.State.FinishKind == fkDoctorStoppage; }},
  };
  for (const auto& c : cases) {
    const int high = Count(world, pairs, c.Field, TApplicationUtils::FrequencyHigh, c.Ends);
    const int low = Count(world, pairs, c.Field, TApplicationUtils::FrequencyLow, c.Ends);
    std::printf("%s: High %d, Low %d of %zu bouts\n", c.Bar, high, low, pairs.size());
    EXPECT_GT(high, low) << c.Bar;
  }
}

}  // namespace
}  // namespace zvk
