#include "BoutMaking.h"

#include <gtest/gtest.h>

namespace zvk {
namespace {

// A fighter whose ranking points are exactly points (no history: the share of fight scores is 0).
TFighter Rated(double points, int weightClass) {
  TFighter f;
  f.Strength = points;
  f.WeightClass = weightClass;
  return f;
}

struct ReactionCase {
  double r1;
  int class1;
  double r2;
  int class2;
  int expected;
};

TEST(BoutMaking, ReactionClassByGapAndRatings) {
  const ReactionCase cases[] = {
      {301, 0, 301, 0, 6},  // close and both above 300
      {300, 0, 301, 0, 5},  // the thresholds are strict
      {280, 2, 280, 2, 5},  //
      {260, 2, 270, 2, 4},  // gap 5
      {200, 2, 240, 2, 3},  // gap 20 still counts as close
      {300, 2, 342, 2, 5},  // gap 21
      {260, 2, 300, 2, 4},  // gap 20 -> close; both above 250
      {200, 2, 272, 2, 2},  // gap 36, same class, low ratings
      {200, 2, 236, 3, 1},  // adjacent classes: gap 36
      {200, 2, 218, 5, 0},  // classes three apart: w = 4, gap 36
      {251, 4, 400, 4, 3},  // a wide gap between well-rated fighters
      {0, 0, 2000, 0, 3},   // gap 1000 and above
  };
  for (const ReactionCase& c : cases) {
    EXPECT_EQ(ReactionOf(Rated(c.r1, c.class1), Rated(c.r2, c.class2)), c.expected)
        << c.r1 << "/" << c.class1 << " vs " << c.r2 << "/" << c.class2;
  }
}

TEST(BoutMaking, FightScoresShiftBothRatingsAlike) {
  TFighter a = Rated(240, 1);
  TFighter b = Rated(240, 1);
  EXPECT_EQ(ReactionOf(a, b), 3);
  TFightResult fight;
  fight.FightScore = 2000;  // p = 20: both ratings reach 260
  a.History.Fights.push_back(fight);
  EXPECT_EQ(ReactionOf(a, b), 4);
}

TEST(BoutMaking, WeightClassesAtTheLimitsOfAnInt) {
  TFighter a = Rated(200, std::numeric_limits<int>::min());
  TFighter b = Rated(300, std::numeric_limits<int>::max());
  EXPECT_EQ(ReactionOf(a, b), 3);  // the gap saturates far above 1000
}

}  // namespace
}  // namespace zvk
