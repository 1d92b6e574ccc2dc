/*
 * Checks the rating helpers: the colour band picked for an attribute value, the fighter-points
 * total and its text, and the percentage text of a rating, all written with a comma as the decimal
 * mark.
 */
#include "FighterRatings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zvk {
namespace {

// The bands take the value rounded half to even, so a band's edges sit at .5 on the even side.
TEST(FighterRatings, AttributeColourBands) {
  const TRgb red{255, 0, 0}, darkRed{149, 0, 0}, black{0, 0, 0}, darkGreen{3, 107, 45},
      green{5, 143, 27}, lightGreen{6, 185, 33};
  const std::pair<double, TRgb> cases[] = {
      {0.5, black},
      {1.0, red},
      {5.49, red},
      {5.5, darkRed},
      {8.5, darkRed},
      {8.51, black},
      {12.5, black},
      {12.51, darkGreen},
      {13.5, darkGreen},
      {15.5, green},
      {18.5, green},
      {18.51, lightGreen},
      {20.0, lightGreen},
      {999.0, lightGreen},
      {999.5, black},
      {-3.0, black},
      {std::numeric_limits<double>::quiet_NaN(), black},
  };
  // Traced: 8.5 rounds to 8 and stays dark red, while 8.51 rounds to 9 and turns black. 999.0 is
  // still light green, but 999.5 rounds to 1000 and falls back to black, as do negatives and NaN.
  for (const auto& [value, colour] : cases)
    EXPECT_EQ(AttributeColour(value), colour) << value;
}

// Every attribute counts but clinch grappling, read from the fighter.
TEST(FighterRatings, PointsAddEighteenAttributes) {
  TFighter f;
  for (int a = 0; a < AttributeCount; ++a)
    f.Attribute(static_cast<TAttribute>(a)) = 1.0;
  EXPECT_EQ(FighterPointsText(f), "Fighter points: 18,0");
  f.ClinchGrappling = 20.0;
  // Clinch grappling at 20 leaves the total at 18, so that attribute is left out of the sum.
  EXPECT_EQ(FighterPoints(f), 18.0);
  for (int a = 0; a < AttributeCount; ++a)
    f.Attribute(static_cast<TAttribute>(a)) = 20.0;
  EXPECT_EQ(FighterPointsText(f), "Fighter points: 360,0");
  f.Punches = 12.25;
  // 20 times 18 counted attributes is 360, and lowering punches to 12.25 takes off 7.75, giving
  // 352,25.
  EXPECT_EQ(FighterPointsText(f), "Fighter points: 352,25");
  f.Kicks = std::numeric_limits<double>::max();
  f.Dodging = std::numeric_limits<double>::max();
  // A plain sum of two largest doubles would overflow, yet the total must still come back finite.
  EXPECT_TRUE(std::isfinite(FighterPoints(f)));
}

TEST(FighterRatings, RatingTexts) {
  EXPECT_EQ(RatingText(5.0), "5,00 %");
  EXPECT_EQ(RatingText(100.0), "100,00 %");
  EXPECT_EQ(RatingText(66.666), "66,67 %");
}

}  // namespace
}  // namespace zvk
