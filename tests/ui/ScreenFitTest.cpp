// A main window opening on a screen smaller than its chosen size: fitted, frame included, and
// centred; a window that fits is left alone.
#include "ScreenFit.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>

namespace zvk {
namespace {

struct FitCase {
  const char* what;
  QRect available;
  QRect current;
  QSize minimum;
  QRect expected;
};

TEST(ScreenFitTest, TheWindowAndItsFrameFitTheScreensFreeArea) {
  const FitCase cases[] = {
      {"fits: left where it is",
       {0, 0, 1920, 1040},
       {100, 100, 1280, 800},
       {1015, 561},
       {100, 100, 1280, 800}},
      {"1366x768: shorter, frame and title bar on the screen",
       {0, 0, 1366, 768},
       {0, 0, 1280, 800},
       {1015, 561},
       {43, 40, 1280, 720}},
      {"a taskbar takes 40 rows",
       {0, 0, 1366, 728},
       {0, 0, 1280, 800},
       {1015, 561},
       {43, 40, 1280, 680}},
      {"the second screen",
       {1920, 0, 1366, 768},
       {0, 0, 1280, 800},
       {1015, 561},
       {1963, 40, 1280, 720}},
      {"fits in size but off the screen: centred",
       {0, 0, 1366, 768},
       {2000, 100, 900, 680},
       {600, 400},
       {233, 60, 900, 680}},
      {"never under the least size; the title bar stays on the screen",
       {0, 0, 800, 600},
       {0, 0, 1280, 800},
       {1015, 561},
       {8, 40, 1015, 561}},
  };
  for (const FitCase& c : cases)
    EXPECT_EQ(FittedGeometry(c.available, c.current, c.minimum), c.expected) << c.what;
}

TEST(ScreenFitTest, AWindowTooLargeForItsScreenIsMadeToFit) {
  QWidget window;
  window.resize(4000, 3000);
  FitToScreen(window);
  const QRect available = window.screen()->availableGeometry();
  EXPECT_LE(window.width() + kWindowFrameAllowance.width(), available.width());
  EXPECT_LE(window.height() + kWindowFrameAllowance.height(), available.height());
  EXPECT_TRUE(available.contains(window.geometry()));
}

}  // namespace
}  // namespace zvk
