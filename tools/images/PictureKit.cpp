/*
 * Helpers shared by every drawing step: each picture starts as a transparent canvas from
 * NewCanvas, is painted through BeginPainter with the shape, colour and text helpers, and ends in
 * SavePicture. Shapes are built as QPainterPaths (ClosedPath under StarPath and RegularPolygon) so
 * callers can fill, outline, clip or shift them. The text helpers take names as Windows-1252 bytes
 * through FromWindows1252 and size them either by shrinking the font (DrawFittedText) or by
 * scaling the outline (FittedTextPath).
 */
#include "PictureKit.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontMetricsF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include "Paths.h"
#include "TextUtils.h"

namespace zvk::images {

QImage NewCanvas(int width, int height) {
  // A new QImage's pixels are uninitialised, so the fill is what makes unpainted areas
  // transparent.
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void BeginPainter(QPainter& painter, QImage& image) {
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

namespace {

// Painting the premultiplied image over opaque white blends partly transparent pixels into white,
// as JPEG keeps no alpha.
QImage Flattened(const QImage& image) {
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  QPainter painter(&flat);
  painter.drawImage(0, 0, image);
  return flat;
}

}  // namespace

void SavePicture(const QImage& image, const std::string& path) {
  const auto dot = path.find_last_of('.');
  // The extension is lowercased, so ".PNG" and ".png" pick the same format.
  const std::string ext = dot == std::string::npos ? std::string() : LowerCase(path.substr(dot));
  // Encoding goes to memory first, so a format or encoding failure throws before any file is
  // created or truncated.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool encoded = false;
  if (ext == ".png") {
    encoded = image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
  } else if (ext == ".jpg") {
    encoded = Flattened(image).save(&buffer, "JPG", 92);
  } else if (ext == ".bmp") {
    encoded = image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
  } else {
    throw std::runtime_error("No picture format for " + path);
  }
  if (!encoded || bytes.isEmpty()) throw std::runtime_error("Cannot encode " + path);

  const auto slash = path.find_last_of('/');
  // Folders are only created when the path has a '/'; a bare file name is written to the working
  // folder.
  if (slash != std::string::npos) ForceDirectories(path.substr(0, slash));
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.constData(), bytes.size());
  out.close();
  if (!out) throw std::runtime_error("Cannot write " + path);
}

QColor Shade(const QColor& colour, double factor) {
  const QColor hsl = colour.toHsl();
  // The scaled lightness is clamped: lightness 0.8 with factor 1.35 gives 1.08, stored as 1.0
  // (white).
  const double light = std::clamp(hsl.lightnessF() * factor, 0.0, 1.0);
  QColor result = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), light, colour.alphaF());
  return result.toRgb();
}

QColor Hsv(int hue, int saturation, int value, int alpha) {
  // Wraps any hue into 0..359: -30 gives ((-30 % 360) + 360) % 360 = 330.
  return QColor::fromHsv(((hue % 360) + 360) % 360, saturation, value, alpha);
}

std::uint32_t NameHash(const std::string& name) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

// A count of 0 gives an empty path; closeSubpath joins the last point back to the first.
QPainterPath ClosedPath(int count, const std::function<QPointF(int)>& pointAt) {
  QPainterPath path;
  for (int i = 0; i < count; ++i) {
    const QPointF point = pointAt(i);
    if (i == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
  path.closeSubpath();
  return path;
}

QPainterPath StarPath(QPointF centre, double outerRadius, double innerRadius) {
  // Ten points alternate outer and inner radius, 36 degrees apart, starting at -90 degrees, which
  // is straight up with y pointing down.
  return ClosedPath(10, [&](int i) {
    const double radius = i % 2 == 0 ? outerRadius : innerRadius;
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    return QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
  });
}

QPainterPath RegularPolygon(QPointF centre, int corners, double radius, double startDegrees) {
  return ClosedPath(corners, [&](int i) {
    // With 8 corners and start 22.5, corners sit at 22.5 + 45k degrees, so the octagon has flat
    // sides facing the axes.
    const double angle = (startDegrees + i * 360.0 / corners) * std::numbers::pi / 180;
    return QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
  });
}

QLinearGradient VerticalGradient(double top, double bottom, const QColor& from, const QColor& to) {
  QLinearGradient gradient(0, top, 0, bottom);
  gradient.setColorAt(0, from);
  gradient.setColorAt(1, to);
  return gradient;
}

QString FromWindows1252(const std::string& bytes) {
  // The 0x80..0x9F block is where Windows-1252 and Latin-1 part; the names we draw are letters,
  // and the few of that block that can appear in a name are mapped here.
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (unsigned char c : bytes) {
    switch (c) {
      case 0x8A:
        text += QChar(0x0160);
        break;
      case 0x8C:
        text += QChar(0x0152);
        break;
      case 0x8E:
        text += QChar(0x017D);
        break;
      case 0x9A:
        text += QChar(0x0161);
        break;
      case 0x9C:
        text += QChar(0x0153);
        break;
      case 0x9E:
        text += QChar(0x017E);
        break;
      case 0x9F:
        text += QChar(0x0178);
        break;
      default:
        // Any other byte becomes the character with the same code (the Latin-1 reading).
        text += QChar(c);
        break;
    }
  }
  return text;
}

QFont BoldFont(double pixelSize) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  return font;
}

void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text,
                    double maxPixelSize) {
  double size = maxPixelSize;
  QFont font = BoldFont(size);
  // Shrinks one pixel at a time; if nothing fits, the loop stops after trying 7 and the 7-pixel
  // font is used, and a maxPixelSize of 6 or less is used as given.
  while (size > 6) {
    font = BoldFont(size);
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height()) break;
    size -= 1;
  }
  painter.setFont(font);
  painter.drawText(box, Qt::AlignCenter, text);
}

QPainterPath FittedTextPath(const QRectF& box, const QString& text, const QFont& font) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF bounds = path.boundingRect();
  // Empty text has empty bounds; returning early avoids dividing by a zero width or height.
  if (bounds.isEmpty()) return path;
  // The smaller ratio keeps the aspect ratio, so the text fills the box in one direction and may
  // grow as well as shrink.
  const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
  QTransform transform;
  // Transforms apply last-added first: the text is moved so its bounds' centre is at the origin,
  // scaled, then moved to the box's centre.
  transform.translate(box.center().x(), box.center().y());
  transform.scale(scale, scale);
  transform.translate(-bounds.center().x(), -bounds.center().y());
  return transform.map(path);
}

}  // namespace zvk::images
