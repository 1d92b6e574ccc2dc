/*
 * Checks TWeightBoundaries, whose ascending limits map a weight to a class index and cap a weight
 * at a class's limit. The limits load from WeightClassBoundaries.txt, where reals use a decimal
 * comma. The tests also cover reading a class's prefix from WeightClassPrefix.txt and the metric
 * labels for height and weight.
 */
#include "WeightClasses.h"

#include <gtest/gtest.h>

#include "Errors.h"
#include "TempDir.h"
#include "TextFile.h"

namespace zvk {
namespace {

// Eight limits give classes 0 to 7.
const TWeightBoundaries kShipped({"135", "145", "155", "170", "185", "205", "265", "999"});

TEST(WeightBoundaries, ClassIsTheFirstLimitAtOrAboveTheWeight) {
  // A limit includes its own weight, so 135 is class 0 and 135.5 is class 1. 180 falls under 185
  // in class 4, and weights past 999 stay in class 7.
  const std::pair<double, int> cases[] = {{100, 0}, {135, 0}, {135.5, 1}, {180, 4}, {200, 5},
                                          {265, 6}, {300, 7}, {999, 7},   {1200, 7}};
  for (const auto& [weight, cls] : cases)
    EXPECT_EQ(kShipped.ClassOfWeight(weight), cls) << weight;
}

TEST(WeightBoundaries, AWeightAboveEveryLimitKeepsItsWeightInTheHeaviestClass) {
  // With three limits, 400 goes to the last class, 2. That class keeps the weight uncapped, and an
  // empty table puts every weight in class 0.
  const TWeightBoundaries low({"135", "145", "155"});
  EXPECT_EQ(low.ClassOfWeight(400), 2);
  EXPECT_EQ(low.WeightInClass(2, 400), 400);
  EXPECT_EQ(low.WeightInClass(1, 400), 145);  // a lighter class still pulls it down
  EXPECT_EQ(TWeightBoundaries().ClassOfWeight(180), 0);
}

TEST(WeightBoundaries, ALighterClassPullsTheWeightDown) {
  // Class 2 caps 180 at its limit of 155. Class 6's limit of 265 already covers 180, and class 9,
  // past the list, leaves the weight as it is.
  EXPECT_EQ(kShipped.WeightInClass(2, 180), 155);
  EXPECT_EQ(kShipped.WeightInClass(6, 180), 180);
  EXPECT_EQ(kShipped.WeightInClass(9, 180), 180);
}

TEST(WeightBoundaries, LoadReadsRealsAndRefusesOtherLines) {
  test::TempDir dir;
  // "135,5" is read as 135.5, and a line that is not a number throws EConvertError.
  WriteLines(dir.File("WeightClassBoundaries.txt"), {"135,5", "145"});
  EXPECT_EQ(TWeightBoundaries::Load(dir.Folder()).Limits, (std::vector<double>{135.5, 145}));
  WriteLines(dir.File("WeightClassBoundaries.txt"), {"135", "heavy"});
  EXPECT_THROW(TWeightBoundaries::Load(dir.Folder()), EConvertError);
}

TEST(WeightClassPrefix, LineOfTheClassOrRefused) {
  test::TempDir dir;
  std::string prefix = "unchanged";
  EXPECT_FALSE(ReadWeightClassPrefix(dir.Folder(), 0, prefix));  // no file
  WriteLines(dir.File("WeightClassPrefix.txt"), {"BW", "FW", "LW", "WW", "", "..", "HW/x"});
  EXPECT_TRUE(ReadWeightClassPrefix(dir.Folder(), 3, prefix));
  EXPECT_EQ(prefix, "WW");
  // Index 4 is empty, 5 is "..", 6 holds a slash, and -1 and 7 fall outside the lines. Each is
  // refused, and the prefix is left unchanged.
  for (int cls : {-1, 4, 5, 6, 7}) {
    prefix = "unchanged";
    EXPECT_FALSE(ReadWeightClassPrefix(dir.Folder(), cls, prefix)) << cls;
    EXPECT_EQ(prefix, "unchanged");
  }
}

// The labels use the display pattern "0.##": halves round away from zero on the decimal value.
TEST(UnitLabels, CentimetresAndKilograms) {
  // 6 ft is 72 in × 2.54, which gives 182.88. The pattern drops trailing zeros, so 226.80 shows as
  // 226,8 and zero shows as 0.
  EXPECT_EQ(HeightText(6, 0), "182,88 cm");
  EXPECT_EQ(HeightText(5, 11), "180,34 cm");
  EXPECT_EQ(WeightText(180), "81,65 Kg");  // 81.6462
  EXPECT_EQ(WeightText(200), "90,72 Kg");  // 90.718
  EXPECT_EQ(WeightText(100), "45,36 Kg");  // 45.359
  EXPECT_EQ(WeightText(500), "226,8 Kg");  // 226.795: the half rounds up
  EXPECT_EQ(WeightText(0), "0 Kg");
}

// The arena's height and weight line and its metric hint (height to one decimal there).
TEST(UnitLabels, TheArenasHeightAndWeight) {
  struct Case {
    int feet, inches;
    double pounds;
    const char* line;
    const char* metric;
  };
  // The line shows pounds with one decimal (155,0). The hint rounds 180.34 cm to 180,3, and 170.5
  // lb is 77.3375 kg, shown as 77,34, with a newline between them.
  for (const Case& c :
       {Case{5, 11, 170.5, "Height 5 ft 11 in Weight 170,5 lbs", "180,3 cm\n77,34 Kg"},
        Case{6, 0, 155, "Height 6 ft 0 in Weight 155,0 lbs", "182,9 cm\n70,31 Kg"}}) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(HeightWeightLine(c.feet, c.inches, c.pounds), c.line);
    EXPECT_EQ(MetricHeightWeightText(c.feet, c.inches, c.pounds), c.metric);
  }
}

}  // namespace
}  // namespace zvk
