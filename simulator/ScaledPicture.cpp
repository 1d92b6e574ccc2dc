/*
 * Draws a pixmap scaled to fit the widget with its proportions kept and centred in the leftover
 * space, and emits clicked() for a left-button release inside the widget; SetPicture repaints only
 * when the pixmap really changes.
 */
#include "ScaledPicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace zvk::simulator {

TScaledPicture::TScaledPicture(QSize hint, QWidget* parent) : QWidget(parent), hint_(hint) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TScaledPicture::SetPicture(const QPixmap& picture) {
  // The panels set the same cached picture after every exchange: repaint only on a change.
  if (picture.cacheKey() == picture_.cacheKey() && picture.isNull() == picture_.isNull()) return;
  picture_ = picture;
  update();
}

void TScaledPicture::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Scales by the tighter ratio: a 300x400 picture in a 200x200 widget becomes 150x200, placed at
  // x=(200-150)/2=25, y=0.
  const QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
  const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                     fitted);
  painter.drawPixmap(target, picture_);
}

void TScaledPicture::mouseReleaseEvent(QMouseEvent* event) {
  // Testing the release point means a press dragged off the picture and released outside emits
  // nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace zvk::simulator
