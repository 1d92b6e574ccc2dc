/*
 * Checks that FormatStatistic writes "landed/thrown (share%)", rounding the share half to even,
 * and shows "0/0 (0%)" when nothing or a negative count was thrown.
 */
#include "Statistic.h"

#include <gtest/gtest.h>

namespace zvk {
namespace {

TEST(Statistic, FormatStatisticShowsLandedThrownAndTheRoundedShare) {
  const struct {
    int thrown, landed;
    const char* text;
  } cases[] = {
      {0, 0, "0/0 (0%)"},    {-3, 2, "0/0 (0%)"},
      {12, 5, "5/12 (42%)"}, {8, 1, "1/8 (12%)"},  // 12.5 rounds to the even 12
      {8, 3, "3/8 (38%)"},                         // 37.5 rounds to the even 38
      {4, 4, "4/4 (100%)"},
  };
  // 5 of 12 is 41.67%, which shows as 42.
  for (const auto& c : cases)
    EXPECT_EQ(FormatStatistic(c.thrown, c.landed), c.text) << c.thrown << " " << c.landed;
}

}  // namespace
}  // namespace zvk
