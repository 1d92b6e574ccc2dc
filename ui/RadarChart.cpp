/*
 * Keeps axis titles and named lines and repaints on every change. paintEvent draws the rings, the
 * spokes, each line as a filled polygon with dots, and then the axis titles. Every point is placed
 * through PointOf, which turns a value into a distance from the centre through Fraction and
 * Radius.
 */
#include "RadarChart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zvk {
namespace {

constexpr int kRings = 5;

// Angle of axis i of n: the first spoke points up, the others follow clockwise.
double AngleOf(int axis, int count) {
  // Screen y grows downward, so -π/2 points up and a growing angle turns clockwise. With four
  // axes, axis 1 sits at 0 (right) and axis 2 at π/2 (down).
  return -std::numbers::pi / 2 + 2 * std::numbers::pi * axis / count;
}

}  // namespace

TRadarChart::TRadarChart(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TRadarChart::SetAxes(const QStringList& axes) {
  axes_ = axes;
  update();
}

void TRadarChart::AddLine(const QString& name, const QVector<double>& values,
                          const QColor& colour) {
  // A line with the same name is replaced in place and keeps its position in the drawing order.
  for (TLine& line : lines_)
    if (line.Name == name) {
      line.Values = values;
      line.Colour = colour;
      update();
      return;
    }
  lines_.append(TLine{name, values, colour});
  update();
}

void TRadarChart::RemoveFirstLine() {
  if (!lines_.isEmpty()) lines_.removeFirst();
  update();
}

void TRadarChart::Clear() {
  lines_.clear();
  update();
}

QSize TRadarChart::sizeHint() const {
  return QSize(260, 240);
}

QSize TRadarChart::minimumSizeHint() const {
  const int text = fontMetrics().height();
  return QSize(text * 10, text * 9);
}

QPointF TRadarChart::Centre() const {
  return QRectF(rect()).center();
}

// Room is left around the rings for the axis titles.
double TRadarChart::Radius() const {
  const QFontMetrics metrics = fontMetrics();
  int widest = 0;
  for (const QString& axis : axes_)
    widest = std::max(widest, metrics.horizontalAdvance(axis));
  // For example, width 260 and a widest title of 60 give 130 − 60 − 8 = 62, while height 240 with
  // 16-pixel text gives 120 − 24 = 96. The smaller value, 62, is the radius, and it is never below
  // 4.
  const double byWidth = width() / 2.0 - widest - 8;
  const double byHeight = height() / 2.0 - metrics.height() * 1.5;
  return std::max(4.0, std::min(byWidth, byHeight));
}

double TRadarChart::Fraction(double value) const {
  if (!std::isfinite(value)) return 0;
  // For example, 50 gives 0.5, 150 gives 1 and −10 gives 0.
  return std::clamp(value / kMaximum, 0.0, 1.0);
}

QPointF TRadarChart::PointOf(int axis, double value) const {
  const int count = static_cast<int>(axes_.size());
  // With no axes AngleOf would divide by zero, so every point is the centre instead.
  if (count == 0) return Centre();
  const double angle = AngleOf(axis, count);
  const double r = Radius() * Fraction(value);
  return Centre() + QPointF(std::cos(angle) * r, std::sin(angle) * r);
}

void TRadarChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int count = static_cast<int>(axes_.size());
  if (count < 3) return;  // fewer than three spokes enclose nothing
  const QPalette& pal = palette();
  QColor grid = pal.color(QPalette::WindowText);
  grid.setAlpha(70);

  p.setPen(QPen(grid, 1));
  // Rings sit at 20, 40, 60, 80 and 100, each drawn as a polygon through the spokes rather than as
  // a circle.
  for (int ring = 1; ring <= kRings; ++ring) {
    QPolygonF polygon;
    for (int axis = 0; axis < count; ++axis)
      polygon << PointOf(axis, kMaximum * ring / kRings);
    p.drawPolygon(polygon);
  }
  for (int axis = 0; axis < count; ++axis)
    p.drawLine(Centre(), PointOf(axis, kMaximum));

  for (const TLine& line : lines_) {
    QPolygonF polygon;
    for (int axis = 0; axis < count; ++axis)
      polygon << PointOf(axis, axis < line.Values.size() ? line.Values[axis] : 0);
    QColor fill = line.Colour;
    fill.setAlpha(60);
    p.setBrush(fill);
    p.setPen(QPen(line.Colour, 2));
    p.drawPolygon(polygon);
    p.setBrush(line.Colour);
    for (const QPointF& point : polygon)
      p.drawEllipse(point, 2.5, 2.5);
  }

  p.setPen(pal.color(QPalette::WindowText));
  p.setBrush(Qt::NoBrush);
  const QFontMetrics metrics = fontMetrics();
  for (int axis = 0; axis < count; ++axis) {
    const double angle = AngleOf(axis, count);
    // Titles start 6 pixels past the outer ring, on the line of their spoke.
    const QPointF tip = Centre() + QPointF(std::cos(angle), std::sin(angle)) * (Radius() + 6);
    const QString& title = axes_[axis];
    const QSizeF size(metrics.horizontalAdvance(title), metrics.height());
    // Titles sit outside their spoke's end: left of it on the left side, right on the right,
    // centred above and below.
    const double c = std::cos(angle), s = std::sin(angle);
    QPointF corner(tip.x() - size.width() / 2, tip.y() - size.height() / 2);
    // A spoke counts as sideways when its cosine exceeds 0.2 in size, and as vertical otherwise.
    // For the top spoke (c 0, s −1) the title is centred across, with its bottom at the tip.
    if (c > 0.2) corner.setX(tip.x());
    if (c < -0.2) corner.setX(tip.x() - size.width());
    if (s > 0.2 && std::abs(c) <= 0.2) corner.setY(tip.y());
    if (s < -0.2 && std::abs(c) <= 0.2) corner.setY(tip.y() - size.height());
    p.drawText(QRectF(corner, size), Qt::AlignCenter, title);
  }
}

}  // namespace zvk
