/*
 * Draws its picture scaled to fit, with its proportions kept, and centred; SetPicture repaints.
 * For example, a 200×100 picture in a 100×100 box is drawn at 100×50 from (0, 25).
 */
#include "PictureBox.h"

#include <QPainter>

namespace zvk {

TPictureBox::TPictureBox(QSize preferred, QWidget* parent)
    : QWidget(parent), preferred_(preferred) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TPictureBox::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void TPictureBox::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QSize size = picture_.size().scaled(this->size(), Qt::KeepAspectRatio);
  const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
  painter.drawPixmap(target, picture_);
}

}  // namespace zvk
