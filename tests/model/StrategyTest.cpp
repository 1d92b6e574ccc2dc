/*
 * Checks TStrategy's three group totals and their complete flags. Standing sums Punching, Kicking,
 * Clinching and Takedowns; clinch sums CPunching, CKnees, CTakedowns and AvoidClinch; ground sums
 * Sub, GnP, Positioning, LnP and StandUp. A group is complete only when its sum is exactly 100.
 */
#include "Strategy.h"

#include <gtest/gtest.h>

namespace zvk {
namespace {

// A default strategy sums to 0 in every group, so no group is complete.
TEST(Strategy, NewStrategyHasNoCompleteGroup) {
  const TStrategy s;
  EXPECT_EQ(s.StandingTotal(), 0);
  EXPECT_EQ(s.ClinchTotal(), 0);
  EXPECT_EQ(s.GroundTotal(), 0);
  EXPECT_FALSE(s.StandingComplete());
  EXPECT_FALSE(s.ClinchComplete());
  EXPECT_FALSE(s.GroundComplete());
}

// Each group is complete only at exactly 100; negative values count as they are.
TEST(Strategy, GroupIsCompleteOnlyAtExactlyOneHundred) {
  struct Case {
    int a, b, c, d, e;
    int total;
    bool complete;
  };
  // Each row gives the values and the expected total and flag. In {120, -20, 0, 0, 0}, 120 - 20
  // makes 100, so the negative value subtracts and the group is complete.
  const Case cases[] = {
      {40, 30, 20, 10, 0, 100, true},  {40, 30, 20, 11, 0, 101, false},
      {40, 30, 20, 9, 0, 99, false},   {120, -20, 0, 0, 0, 100, true},
      {20, 20, 20, 20, 20, 100, true}, {0, 0, 0, 0, 100, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "/" << c.b << "/" << c.c << "/" << c.d << "/" << c.e);
    TStrategy s;
    // The four-value groups take the fifth value into their first field.
    s.Punching = c.a + c.e;
    s.Kicking = c.b;
    s.Takedowns = c.c;
    s.Clinching = c.d;
    s.CPunching = c.a + c.e;
    s.CKnees = c.b;
    s.CTakedowns = c.c;
    s.AvoidClinch = c.d;
    s.Sub = c.a;
    s.GnP = c.b;
    s.Positioning = c.c;
    s.LnP = c.d;
    s.StandUp = c.e;
    EXPECT_EQ(s.StandingTotal(), c.total);
    EXPECT_EQ(s.ClinchTotal(), c.total);
    EXPECT_EQ(s.GroundTotal(), c.total);
    EXPECT_EQ(s.StandingComplete(), c.complete);
    EXPECT_EQ(s.ClinchComplete(), c.complete);
    EXPECT_EQ(s.GroundComplete(), c.complete);
  }
}

// Punching alone fills standing, while the clinch and ground totals stay at 0.
TEST(Strategy, GroupsDoNotMix) {
  TStrategy s;
  s.Punching = 100;
  EXPECT_TRUE(s.StandingComplete());
  EXPECT_FALSE(s.ClinchComplete());
  EXPECT_FALSE(s.GroundComplete());
}

}  // namespace
}  // namespace zvk
