#include "MoralGrades.h"

#include <gtest/gtest.h>

#include <climits>

#include "ApplicationUtils.h"

namespace zvk {
namespace {

// Each display on its own scale: spirit and moral of 20, pain doubled from 10, performance and
// fear of 6 from -3, the streak of 8 from -3; file values past any scale fall off it ("D-")
// rather than wrap round into a good grade.
TEST(MoralGrades, EachDisplayGradesItsFieldOnItsOwnScale) {
  struct Case {
    const char* what;
    int spirit, pain, performance, fear, streak;
    double moral;
    std::array<const char*, MoralGradeCount> letters;
  };
  const Case cases[] = {
      {"a fresh fighter", 0, 0, 0, 0, 0, 0, {"D", "D", "C+", "C+", "C", "D"}},
      {"at the tops", 20, 40, 3, 3, 5, 20, {"A+", "A", "A+", "A+", "A+", "A+"}},
      {"in the middle", 10, 20, 0, 1, 1, 10.4, {"C+", "C+", "C+", "B", "C+", "C+"}},
      {"below the scales", -1, -6, -4, -4, -4, -0.6, {"D-", "D-", "D-", "D-", "D-", "D-"}},
      {"past the scales",
       INT_MAX,
       INT_MAX,
       INT_MAX,
       INT_MAX,
       INT_MAX,
       1e300,
       {"D-", "D-", "D-", "D-", "D-", "D-"}},
  };
  for (const Case& c : cases) {
    TFighter f;
    f.FightingSpirit = c.spirit;
    f.PainAndTiredness = c.pain;
    f.FightPerformance = c.performance;
    f.FearManagement = c.fear;
    f.WinningStreak = c.streak;
    f.Moral = c.moral;
    const auto letters = MoralGradeLetters(f);
    for (int g = 0; g < MoralGradeCount; ++g)
      EXPECT_EQ(letters[static_cast<size_t>(g)], c.letters[static_cast<size_t>(g)])
          << c.what << ", display " << g;
  }
}

// The colour follows the letter shown; only the overall grade of a fighter in negative moral is
// red whatever its letter.
TEST(MoralGrades, TheColourFollowsTheLetterButNegativeMoralIsRed) {
  EXPECT_EQ(MoralGradeColour(mgPain, "B", 5), kGradeGreen);
  EXPECT_EQ(MoralGradeColour(mgOverall, "C", 8), kGradeOrange);
  EXPECT_EQ(MoralGradeColour(mgOverall, "D-", -0.1), kGradeRed);
  EXPECT_EQ(MoralGradeColour(mgFightingSpirit, "D-", -0.1), kGradeLightGreen);
  // Before any grade the labels show "-", drawn as the scale's outside.
  EXPECT_EQ(MoralGradeColour(mgWinningStreak, "-", 0), kGradeLightGreen);
}

}  // namespace
}  // namespace zvk
