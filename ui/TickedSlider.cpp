/*
 * Draws a slider's groove and handle through the current style and paints the tick marks itself.
 * TickPlaces works out each tick's x position from the style's groove and handle rectangles, and
 * paintEvent draws a short line at each place, above, below or on both sides as tickPosition asks.
 */
#include "TickedSlider.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

namespace zvk {

TTickedSlider::TTickedSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent) {}

QList<int> TTickedSlider::TickPlaces() const {
  QList<int> places;
  // Only a horizontal slider with ticks switched on and a range wider than one value gets tick
  // places.
  if (tickPosition() == NoTicks || orientation() != Qt::Horizontal || maximum() <= minimum())
    return places;
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect groove =
      style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
  const QRect handle =
      style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  // The handle's centre travels over the groove less one handle's width.
  const int span = std::max(0, groove.width() - handle.width());
  const int first = groove.left() + handle.width() / 2;
  // Without a tick interval the page step spaces the ticks, never less than 1, so the loop always
  // advances.
  const int step = tickInterval() > 0 ? tickInterval() : std::max(1, pageStep());
  // A long long v cannot overflow when the step passes a maximum near INT_MAX. The range 0..10
  // with step 3 gives ticks at 0, 3, 6 and 9.
  for (long long v = minimum(); v <= maximum(); v += step)
    places << first + QStyle::sliderPositionFromValue(minimum(), maximum(), static_cast<int>(v),
                                                      span, option.upsideDown);
  return places;
}

void TTickedSlider::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionSlider option;
  initStyleOption(&option);
  // Groove and handle through the style; the ticks below, drawn here under every look.
  option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
  style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
  const QList<int> places = TickPlaces();
  if (places.isEmpty()) return;
  QColor colour =
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
  colour.setAlphaF(0.6f);
  painter.setPen(QPen(colour, 1));
  // A tick is a sixth of the widget's height, at least 3 pixels, drawn inwards from the top or
  // bottom edge.
  const int length = std::max(3, height() / 6);
  const int bottom = height() - 1;
  const int top = 0;
  for (int x : places) {
    if (tickPosition() == TicksBelow || tickPosition() == TicksBothSides)
      painter.drawLine(x, bottom - length + 1, x, bottom);
    if (tickPosition() == TicksAbove || tickPosition() == TicksBothSides)
      painter.drawLine(x, top, x, top + length - 1);
  }
}

}  // namespace zvk
