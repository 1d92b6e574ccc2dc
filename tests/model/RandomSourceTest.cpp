/*
 * Checks the random sources: the seeded one stays in range and keeps its draw sequence, and
 * TRandomScope puts a test::ScriptedRandom in place of the current source. The script hands out
 * queued values and throws std::logic_error when a call goes past its end or asks for a different
 * range.
 */
#include "RandomSource.h"

#include <gtest/gtest.h>

#include "ScriptedRandom.h"

namespace zvk {
namespace {

TEST(RandomSource, DrawsStayInRangeAndNonPositiveGivesZero) {
  TSeededRandom source(12345);
  for (int i = 0; i < 1000; ++i) {
    int v = source.Random(7);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 7);
  }
  EXPECT_EQ(source.Random(0), 0);
  EXPECT_EQ(source.Random(-5), 0);
}

// Random(0) still uses up a draw, so two sources with the same seed stay in step whatever ranges
// they are asked for.
TEST(RandomSource, ZeroStillTakesADraw) {
  TSeededRandom a(7), b(7);
  a.Random(0);
  b.Random(100);
  EXPECT_EQ(a.Random(1000), b.Random(1000));
}

TEST(RandomSource, ScopeInstallsAndRestoresTheSource) {
  test::ScriptedRandom script;
  // Each Then queues a value with the range it must be asked for; the Random(0) call below uses up
  // the (0, 0) entry.
  script.Then(3, 10).Then(0, 0);
  {
    TRandomScope scope(script);
    EXPECT_EQ(Random(10), 3);
    EXPECT_EQ(Random(0), 0);
    EXPECT_THROW(Random(5), std::logic_error);  // beyond the script
  }
  // Leaving the scope puts the earlier source back.
  EXPECT_NE(&CurrentRandom(), &script);
}

TEST(RandomSource, ScriptChecksTheAskedRange) {
  test::ScriptedRandom script;
  script.Then(1, 20);
  EXPECT_THROW(script.Random(21), std::logic_error);
}

}  // namespace
}  // namespace zvk
