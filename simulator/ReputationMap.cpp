/*
 * Draws the world map picture scaled into the widget and sets region figures on it. A picture can
 * be given directly, or as a path that TPictureCache decodes on the next paint. SetFigure wraps a
 * caller's value label in a styled plate, and PlaceFigures moves each plate to its region's point
 * on the map rectangle, again on every resize.
 */
#include "ReputationMap.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "PictureCache.h"
#include "WorldMap.h"

namespace zvk::simulator {

TReputationMap::TReputationMap(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// A picture given directly drops any pending path, so the next paint does not replace it.
void TReputationMap::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  picturePath_.clear();
  update();
}

void TReputationMap::SetPicturePath(const std::string& path) {
  picture_ = QPixmap();
  picturePath_ = path;
  update();
}

void TReputationMap::SetFigure(int region, const QString& regionName, QLabel* value) {
  auto* figure = new QFrame(this);
  // The region number in the object name makes the frame rule match this plate only, while the
  // QLabel rule styles both its caption and its value.
  figure->setObjectName(QStringLiteral("pnRegion%1").arg(region));
  // Light text on a dark, half-clear plate reads on every shade of the map and under every skin.
  figure->setStyleSheet(
      QStringLiteral(
          "QFrame#pnRegion%1 { background: rgba(16, 24, 32, 190); border: 1px solid rgba(255, 255, "
          "255, 90); border-radius: 6px; } QLabel { color: white; background: transparent; }")
          .arg(region));
  auto* layout = new QVBoxLayout(figure);
  layout->setContentsMargins(8, 3, 8, 4);
  layout->setSpacing(0);
  auto* caption = new QLabel(regionName);
  caption->setAlignment(Qt::AlignCenter);
  layout->addWidget(caption);
  value->setAlignment(Qt::AlignCenter);
  layout->addWidget(value);
  // Only regions 1..6 are ever placed, so entry 0 of the array stays empty.
  figures_[static_cast<size_t>(region)] = figure;
  PlaceFigures();
}

QRect TReputationMap::MapRect() const {
  // The picture's shape kept, as large as the widget allows, centred.
  const QSize map = QSize(kWorldMapWidth, kWorldMapHeight).scaled(size(), Qt::KeepAspectRatio);
  return QRect(QPoint((width() - map.width()) / 2, (height() - map.height()) / 2), map);
}

QSize TReputationMap::sizeHint() const {
  return {kWorldMapWidth, kWorldMapHeight};
}

QSize TReputationMap::minimumSizeHint() const {
  // Room for the six figures without their plates overlapping.
  return {450, 175};
}

int TReputationMap::heightForWidth(int width) const {
  // Integer division rounds the height down.
  return width * kWorldMapHeight / kWorldMapWidth;
}

void TReputationMap::paintEvent(QPaintEvent*) {
  // The path is decoded once and then cleared, so later paints reuse picture_.
  if (!picturePath_.empty()) {
    picture_ = TPictureCache::Get(picturePath_);
    picturePath_.clear();
  }
  // With no picture nothing is painted, but PlaceFigures still sets the figures on the empty map
  // rectangle.
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(MapRect(), picture_);
}

void TReputationMap::resizeEvent(QResizeEvent*) {
  PlaceFigures();
}

void TReputationMap::PlaceFigures() {
  const QRect map = MapRect();
  for (int region = 1; region <= 6; ++region) {
    QWidget* figure = figures_[static_cast<size_t>(region)];
    if (!figure) continue;
    figure->adjustSize();
    const TMapPoint at = RegionFigurePoint(region);
    // The region point is a fraction of the map rectangle: X of 0.5 on a map 800 wide starting at
    // x 50 gives a centre x of 450.
    QPoint centre(map.left() + static_cast<int>(at.X * map.width()),
                  map.top() + static_cast<int>(at.Y * map.height()));
    // A figure never leaves the widget, whatever its size.
    QRect place(QPoint(), figure->size());
    place.moveCenter(centre);
    // A plate 120 wide centred at 480 in a widget 500 wide starts at 420 and is clamped back to
    // 380; std::max keeps the bound at 0 when the plate is wider than the widget.
    place.moveLeft(std::clamp(place.left(), 0, std::max(0, width() - place.width())));
    place.moveTop(std::clamp(place.top(), 0, std::max(0, height() - place.height())));
    figure->setGeometry(place);
  }
}

}  // namespace zvk::simulator
