// A main window opening on its screen: a window never placed is centred; one too large for the
// screen is fitted, frame included, and centred; a remembered place that fits is left alone.
#include "ScreenFit.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>

namespace zvk {
namespace {

// One row of the table below; placed defaults to true, so only the never-placed rows set it.
struct FitCase {
  const char* what;
  QRect available;
  QRect current;
  QSize minimum;
  QRect expected;
  bool placed = true;
};

// Each row gives the screen's free area, the window's geometry before fitting, its least size and
// the geometry expected back. The expected rows fit a frame 16 wider and 48 taller than the
// window, with the window 8 in from the frame's left and 40 down. For example, 900x680 on 1366x768
// has a frame of 916x728, placed at (225, 20) and so at (233, 60) for the window.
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
      {"never placed, on a 1920x1080 screen: centred, not in the corner",
       {0, 0, 1920, 1040},
       {0, 0, 1280, 800},
       {1015, 561},
       {320, 136, 1280, 800},
       false},
      {"never placed, on the second screen: centred there",
       {1920, 0, 1920, 1080},
       {0, 0, 1280, 800},
       {1015, 561},
       {2240, 156, 1280, 800},
       false},
      {"remembered on a 1920x1080 screen, opened on 1366x768: fitted",
       {0, 0, 1366, 728},
       {300, 100, 1600, 950},
       {1015, 561},
       {8, 40, 1350, 680}},
      {"remembered on a 1366x768 screen, opened on 1920x1080: where it was",
       {0, 0, 1920, 1040},
       {43, 40, 1280, 680},
       {1015, 561},
       {43, 40, 1280, 680}},
  };
  // The case's text is printed with any failure, so a wrong row is named and not only numbered.
  for (const FitCase& c : cases)
    EXPECT_EQ(FittedGeometry(c.available, c.current, c.minimum, c.placed), c.expected) << c.what;
}

// Here FitToScreen works on a real widget on whatever screen the test runs on, so the checks use
// that screen's availableGeometry.
TEST(ScreenFitTest, AWindowNeverPlacedOpensCentred) {
  QWidget window;
  window.resize(300, 200);
  FitToScreen(window);
  const QRect available = window.screen()->availableGeometry();
  // The window's centre is moved up by half the allowance's height less its width, which gives the
  // centre of the frame around it, with the title bar above and equal borders elsewhere.
  const QPoint frameCentre =
      window.geometry().center() +
      QPoint(0, -(kWindowFrameAllowance.height() - kWindowFrameAllowance.width()) / 2);
  // A tolerance of two pixels absorbs integer halving when the free area or frame has an odd size.
  EXPECT_LE((frameCentre - available.center()).manhattanLength(), 2);
  EXPECT_EQ(window.size(), QSize(300, 200));
  // Moved, it is placed: it stays where it was put.
  window.move(available.topLeft() + QPoint(5, 30));
  const QRect placed = window.geometry();
  FitToScreen(window);
  EXPECT_EQ(window.geometry(), placed);
}

// A 4000x3000 window is larger than any ordinary screen, so shrinking is forced.
TEST(ScreenFitTest, AWindowTooLargeForItsScreenIsMadeToFit) {
  QWidget window;
  window.resize(4000, 3000);
  FitToScreen(window);
  const QRect available = window.screen()->availableGeometry();
  // Width and height are checked with the frame allowance added, and then the window itself must
  // lie wholly inside the free area.
  EXPECT_LE(window.width() + kWindowFrameAllowance.width(), available.width());
  EXPECT_LE(window.height() + kWindowFrameAllowance.height(), available.height());
  EXPECT_TRUE(available.contains(window.geometry()));
}

}  // namespace
}  // namespace zvk
