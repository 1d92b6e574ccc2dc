#include "ScreenFit.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zvk {

QRect FittedGeometry(const QRect& available, const QRect& current, const QSize& minimum,
                     bool placed) {
  const QSize room = (available.size() - kWindowFrameAllowance).expandedTo(QSize(0, 0));
  const QSize size = current.size().boundedTo(room).expandedTo(minimum);
  if (placed && size == current.size() && available.contains(current)) return current;
  // The window with its frame is centred; its own area starts below the title bar.
  QRect framed(QPoint(), size + kWindowFrameAllowance);
  framed.moveCenter(available.center());
  // The title bar and the top-left controls stay reachable whatever is lost at the other edges.
  framed.moveTopLeft(
      QPoint(std::max(framed.left(), available.left()), std::max(framed.top(), available.top())));
  const int side = kWindowFrameAllowance.width() / 2;
  return {framed.topLeft() + QPoint(side, kWindowFrameAllowance.height() - side), size};
}

void FitToScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return;
  // The least size is the one set on the window; its layout's own least size applies once shown.
  const QRect fitted = FittedGeometry(screen->availableGeometry(), window.geometry(),
                                      window.minimumSize(), window.testAttribute(Qt::WA_Moved));
  if (fitted != window.geometry()) window.setGeometry(fitted);
}

}  // namespace zvk
