// A main window's place on a small screen. The programs open at a size chosen for a roomy desktop;
// on a smaller screen (1366x768 and its title bar, a laptop's taskbar) that size would put the
// window's lower edge, with its buttons, below the screen. Before the window is first shown it is
// made to fit the free area of its screen, frame included, and centred there; a window that fits
// is left where it is.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace zvk {

// Room kept for the frame and title bar a window manager adds around the window's own area.
inline constexpr QSize kWindowFrameAllowance{16, 48};

// The window's geometry (its own area, without the frame) on a screen whose free area is
// available: current when it fits, else the largest size within the free area less the frame
// allowance, never under minimum, centred in the free area (top-left aligned when even the
// minimum is larger).
QRect FittedGeometry(const QRect& available, const QRect& current, const QSize& minimum);

// Applies FittedGeometry to a top-level window on the screen it will open on.
void FitToScreen(QWidget& window);

}  // namespace zvk
