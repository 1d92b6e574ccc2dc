#include "TwoColourBar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "Skins.h"

namespace zvk {
namespace {

// Colour of the bar's picture at a fraction of its width, halfway down.
QColor At(QWidget& bar, double fraction) {
  QImage image = bar.grab().toImage();
  return image.pixelColor(static_cast<int>((image.width() - 1) * fraction), image.height() / 2);
}

TEST(TwoColourBarTest, FillRunsFromTheStartColourToTheEnd) {
  TTwoColourBar bar(QColor(255, 0, 0), QColor(0, 255, 0));
  bar.setTextVisible(false);
  bar.setRange(0, 100);
  bar.setValue(100);
  bar.resize(200, 20);
  const QColor left = At(bar, 0.04), right = At(bar, 0.96);
  EXPECT_GT(left.red(), 200);
  EXPECT_LT(left.green(), 60);
  EXPECT_GT(right.green(), 200);
  EXPECT_LT(right.red(), 60);
}

TEST(TwoColourBarTest, KeepsItsColoursUnderASkin) {
  ASSERT_TRUE(ApplySkin(std::string(ZVK_DATA_ROOT) + "/Utils/Skins/", "Midnight"));
  TTwoColourBar bar(QColor(0, 0, 128), QColor(0, 128, 128));  // stamina: navy to teal
  bar.setTextVisible(false);
  bar.setValue(100);
  bar.resize(200, 20);
  const QColor left = At(bar, 0.04);
  EXPECT_LT(left.red(), 30);
  EXPECT_GT(left.blue(), 90);
  bar.setValue(0);  // empty: the skin's own background, no fill colour
  const QColor empty = At(bar, 0.5);
  EXPECT_LT(std::abs(empty.blue() - empty.red()), 30);
  DisableSkins();
}

}  // namespace
}  // namespace zvk
