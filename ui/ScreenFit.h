// A main window's place on its screen. The programs open at a size chosen for a roomy desktop; on
// a smaller screen (1366x768 and its title bar, a laptop's taskbar) that size would put the
// window's lower edge, with its buttons, below the screen. Before the window is first shown it is
// made to fit the free area of its screen, frame included, and centred there. A window opening
// for the first time is centred on any screen; a place remembered from an earlier run is kept
// when it fits the screen there is now, else fitted to it.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace zvk {

// Room kept for the frame and title bar a window manager adds around the window's own area.
inline constexpr QSize kWindowFrameAllowance{16, 48};

// The window's geometry (its own area, without the frame) on a screen whose free area is
// available. A window placed (a remembered place) keeps current when it fits; otherwise, and for a
// window never placed, it gets the largest size up to current within the free area less the frame
// allowance, never under minimum, centred in the free area (top-left aligned when even the minimum
// is larger).
QRect FittedGeometry(const QRect& available, const QRect& current, const QSize& minimum,
                     bool placed = true);

// Applies FittedGeometry to a top-level window on the screen it will open on; the window counts
// as placed once it was moved (a restored geometry moves it).
void FitToScreen(QWidget& window);

}  // namespace zvk
