// Shared pieces of the picture generator: canvases, saving in the formats the programs load,
// colour shades, name hashing for stable per-name choices, star shapes and fitted text.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

namespace zvk::images {

// What one drawing step wrote, for the closing summary.
struct TSetResult {
  int Written = 0;
  int Removed = 0;
  std::string Note;  // why the set was skipped or cut short, empty when it ran in full
};

// A transparent canvas (premultiplied ARGB, the fastest for QPainter).
QImage NewCanvas(int width, int height);
// A painter with antialiasing on for shapes and text.
void BeginPainter(QPainter& painter, QImage& image);

// Saves by the extension of path: ".png" keeps transparency, ".jpg" is flattened on white and
// written at high quality, ".bmp" is written as 24-bit (transparent pixels must have been
// painted over: a BMP has no alpha here). The path is raw bytes, the same bytes the model uses
// for file names. Creates missing folders; throws std::runtime_error when encoding or writing
// fails.
void SavePicture(const QImage& image, const std::string& path);

// The colour with its lightness scaled: factor > 1 lighter, < 1 darker, hue kept.
QColor Shade(const QColor& colour, double factor);
// A colour from hue (any integer, taken round the wheel), saturation, value and alpha (0..255).
QColor Hsv(int hue, int saturation, int value, int alpha = 255);

// FNV-1a of the bytes: a stable number for per-name choices, the same on every machine.
std::uint32_t NameHash(const std::string& name);

// A closed path through count points, point i given by pointAt(i): the corners of stars and
// regular polygons.
QPainterPath ClosedPath(int count, const std::function<QPointF(int)>& pointAt);
// A five-pointed star with one point up.
QPainterPath StarPath(QPointF centre, double outerRadius, double innerRadius);
// A regular polygon round centre whose first corner lies startDegrees clockwise (on screen) from
// the x axis.
QPainterPath RegularPolygon(QPointF centre, int corners, double radius, double startDegrees);

// A two-colour gradient running down from top to bottom.
QLinearGradient VerticalGradient(double top, double bottom, const QColor& from, const QColor& to);

// The name's Windows-1252 bytes as text for drawing.
QString FromWindows1252(const std::string& bytes);

// A bold sans-serif font of the given pixel size.
QFont BoldFont(double pixelSize);
// Draws text centred in box with the largest pixel size up to maxPixelSize whose text fits
// the box's width and height.
void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text, double maxPixelSize);
// The text's outline as a path, centred in box and scaled to fit it: crisp edges and outlines at
// any size, independent of hinting.
QPainterPath FittedTextPath(const QRectF& box, const QString& text, const QFont& font);

}  // namespace zvk::images
