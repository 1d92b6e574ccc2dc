// The pictures of Utils/Images: message icons, the eleven star ratings, the champion's belt, the
// suite's logo, the reputation arrows, the 16x16 glyphs of the lateral-panel and menu buttons and
// the world map.
#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <array>

#include "ImageSets.h"
#include "Paths.h"
#include "PictureKit.h"

namespace zvk::images {
namespace {

const QColor kOutlineGold(0xA8, 0x72, 0x00);
const QColor kGoldLight(0xFF, 0xD9, 0x5C);
const QColor kGoldDeep(0xEE, 0xA2, 0x00);

// Message icons (48x48): a rounded amber triangle with "!", a red disc with a cross, a green disc
// with a tick. Drawn as shapes so they do not depend on a font.
QImage WarningIcon() {
  QImage image = NewCanvas(48, 48);
  QPainter p;
  BeginPainter(p, image);
  QPainterPath triangle;
  triangle.moveTo(24, 5);
  triangle.lineTo(44.5, 41.5);
  triangle.lineTo(3.5, 41.5);
  triangle.closeSubpath();
  p.setPen(QPen(QColor(0xB8, 0x74, 0x00), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(triangle);
  p.setPen(QPen(QColor(0xF7, 0xB3, 0x1E), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(VerticalGradient(5, 42, QColor(0xFF, 0xDE, 0x6A), QColor(0xF5, 0xA6, 0x12)));
  p.drawPath(triangle);
  // The mark: a tapered bar and a dot.
  QPainterPath bar;
  bar.moveTo(21.3, 16);
  bar.lineTo(26.7, 16);
  bar.lineTo(25.4, 30.5);
  bar.lineTo(22.6, 30.5);
  bar.closeSubpath();
  const QColor ink(0x3B, 0x28, 0x00);
  p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(ink);
  p.drawPath(bar);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(24, 35.6), 2.7, 2.7);
  return image;
}

QImage DiscIcon(const QColor& light, const QColor& deep, const QColor& rim) {
  QImage image = NewCanvas(48, 48);
  QPainter p;
  BeginPainter(p, image);
  p.setPen(QPen(rim, 1.5));
  p.setBrush(VerticalGradient(3, 45, light, deep));
  p.drawEllipse(QPointF(24, 24), 20.5, 20.5);
  // A soft highlight on the upper half gives the disc some depth.
  p.setPen(Qt::NoPen);
  p.setBrush(VerticalGradient(5, 26, QColor(255, 255, 255, 90), QColor(255, 255, 255, 0)));
  p.drawEllipse(QRectF(9, 5, 30, 20));
  return image;
}

QImage ErrorIcon() {
  QImage image =
      DiscIcon(QColor(0xF2, 0x5C, 0x50), QColor(0xC2, 0x24, 0x1F), QColor(0x86, 0x17, 0x14));
  QPainter p;
  BeginPainter(p, image);
  p.setPen(QPen(Qt::white, 5.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16.5, 16.5), QPointF(31.5, 31.5));
  p.drawLine(QPointF(31.5, 16.5), QPointF(16.5, 31.5));
  return image;
}

QImage SuccessIcon() {
  QImage image =
      DiscIcon(QColor(0x63, 0xCC, 0x6E), QColor(0x2A, 0x8A, 0x38), QColor(0x1B, 0x62, 0x26));
  QPainter p;
  BeginPainter(p, image);
  p.setPen(QPen(Qt::white, 5.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath tick;
  tick.moveTo(14.5, 24.5);
  tick.lineTo(21.5, 31.5);
  tick.lineTo(33.5, 17);
  p.setBrush(Qt::NoBrush);
  p.drawPath(tick);
  return image;
}

// Five stars in a row, 22 pixels each; halves is the rating in half stars (0..10). A half star is
// an empty star whose left half is filled.
QImage StarRating(int halves) {
  QImage image = NewCanvas(110, 22);
  QPainter p;
  BeginPainter(p, image);
  const QColor emptyFill(0xE2, 0xE2, 0xE2);
  const QColor emptyLine(0x9C, 0x9C, 0x9C);
  for (int i = 0; i < 5; ++i) {
    const QPointF centre(11 + 22 * i, 11.6);
    const QPainterPath star = StarPath(centre, 10.2, 4.2);
    const int filled = std::clamp(halves - 2 * i, 0, 2);
    auto drawGold = [&] {
      p.setPen(QPen(kOutlineGold, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(VerticalGradient(1, 21, kGoldLight, kGoldDeep));
      p.drawPath(star);
    };
    if (filled == 2) {
      drawGold();
      continue;
    }
    p.setPen(QPen(emptyLine, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(emptyFill);
    p.drawPath(star);
    if (filled == 1) {
      p.save();
      p.setClipRect(QRectF(centre.x() - 11, 0, 11, 22));
      drawGold();
      p.restore();
    }
  }
  return image;
}

// A champion's belt seen from the front: a leather strap with stitching, two side plates and a
// large gold centre plate holding a red star.
QImage BeltIcon() {
  QImage image = NewCanvas(48, 32);
  QPainter p;
  BeginPainter(p, image);
  const QColor leather(0x3A, 0x26, 0x1A);
  p.setPen(QPen(QColor(0x1E, 0x12, 0x0B), 1));
  p.setBrush(VerticalGradient(10, 22, QColor(0x5E, 0x3F, 0x2B), leather));
  p.drawRoundedRect(QRectF(0.5, 9.5, 47, 13), 3, 3);
  QPen stitch(QColor(0xC9, 0x9A, 0x5B), 0.8, Qt::DashLine);
  stitch.setDashPattern({2, 2});
  p.setPen(stitch);
  p.drawLine(QPointF(2.5, 11.2), QPointF(45.5, 11.2));
  p.drawLine(QPointF(2.5, 20.8), QPointF(45.5, 20.8));

  // Side plates sit inside the stitching so the strap shows all round them.
  const QColor plateLine(0x80, 0x58, 0x00);
  p.setPen(QPen(plateLine, 0.9));
  p.setBrush(VerticalGradient(12, 20, kGoldLight, kGoldDeep));
  p.drawRoundedRect(QRectF(4.5, 12.5, 6, 7), 1.8, 1.8);
  p.drawRoundedRect(QRectF(37.5, 12.5, 6, 7), 1.8, 1.8);

  QLinearGradient plate(0, 1, 0, 31);
  plate.setColorAt(0, QColor(0xFF, 0xEC, 0x9A));
  plate.setColorAt(0.55, QColor(0xF0, 0xB4, 0x1C));
  plate.setColorAt(1, QColor(0xC4, 0x86, 0x00));
  p.setBrush(plate);
  p.drawEllipse(QPointF(24, 16), 10.5, 14.5);
  p.setPen(QPen(QColor(0xA8, 0x76, 0x00), 0.9));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(24, 16), 7.5, 11);
  p.setPen(QPen(QColor(0x7A, 0x10, 0x10), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(VerticalGradient(10, 22, QColor(0xF0, 0x4A, 0x3C), QColor(0xB3, 0x1B, 0x1B)));
  p.drawPath(StarPath(QPointF(24, 16.5), 6.3, 2.6));
  return image;
}

// The suite's logo: the letters on a dark ground inside a red cage octagon, with the suite's line.
QImage SuiteLogo() {
  QImage image = NewCanvas(200, 120);
  QPainter p;
  BeginPainter(p, image);
  QRadialGradient ground(QPointF(100, 55), 120);
  ground.setColorAt(0, QColor(0x34, 0x39, 0x42));
  ground.setColorAt(1, QColor(0x12, 0x14, 0x18));
  p.fillRect(image.rect(), ground);

  const QPointF centre(100, 60);
  p.setBrush(QColor(0x1C, 0x1F, 0x25));
  p.setPen(QPen(QColor(0xC8, 0x2A, 0x22), 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPath(RegularPolygon(centre, 8, 55, 22.5));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xD9, 0xA5, 0x21), 1.2));
  p.drawPath(RegularPolygon(centre, 8, 48, 22.5));

  const QPainterPath letters =
      FittedTextPath(QRectF(60, 33, 80, 36), QStringLiteral("ZVK"), BoldFont(60));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 150));
  p.drawPath(letters.translated(1.5, 2));
  p.setBrush(VerticalGradient(33, 69, Qt::white, QColor(0xD6, 0xDB, 0xE3)));
  p.drawPath(letters);

  QFont line = BoldFont(9);
  line.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
  p.setFont(line);
  p.setPen(QColor(0xE3, 0xB4, 0x3A));
  p.drawText(QRectF(50, 73, 100, 14), Qt::AlignCenter, QStringLiteral("FIGHT SIM"));
  return image;
}

// A reputation arrow in a 32x32 square: direction -1 down, 0 level (pointing ahead), 1 up.
QImage ReputationArrow(int direction, const QColor& light, const QColor& deep, const QColor& rim) {
  QImage image = NewCanvas(32, 32);
  QPainter p;
  BeginPainter(p, image);
  // Drawn pointing up, then turned.
  QPainterPath arrow;
  arrow.moveTo(16, 3);
  arrow.lineTo(29, 16.5);
  arrow.lineTo(21, 16.5);
  arrow.lineTo(21, 29);
  arrow.lineTo(11, 29);
  arrow.lineTo(11, 16.5);
  arrow.lineTo(3, 16.5);
  arrow.closeSubpath();
  QTransform turn;
  turn.translate(16, 16);
  turn.rotate(direction > 0 ? 0 : direction < 0 ? 180 : 90);
  turn.translate(-16, -16);
  p.setPen(QPen(rim, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(VerticalGradient(3, 29, light, deep));
  p.drawPath(turn.map(arrow));
  return image;
}

// 16x16 glyphs on the light button face; the lower-left pixel holds the face colour, so a loader
// that keys transparency on it (as button glyphs traditionally do) gets a clean cut-out.
const QColor kButtonFace(0xF0, 0xF0, 0xF0);

QImage GlyphCanvas() {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(kButtonFace);
  return image;
}

// A small window with a side panel on its left and an arrow: outward for expand, inward for
// contract.
QImage SidePanelGlyph(bool expand) {
  QImage image = GlyphCanvas();
  QPainter p(&image);
  const QColor frame(0x4A, 0x5D, 0x78);
  p.fillRect(QRect(1, 2, 14, 12), Qt::white);
  p.fillRect(QRect(1, 2, 14, 3), QColor(0x6F, 0x97, 0xC9));
  p.fillRect(QRect(2, 5, 4, 8), QColor(0xC9, 0xDB, 0xF2));
  p.setPen(frame);
  p.drawRect(QRect(1, 2, 13, 11));
  p.drawLine(6, 5, 6, 12);
  // The arrow: a small solid triangle pointing right (expand) or left (contract).
  p.setPen(QColor(0x2E, 0x7D, 0x32));
  for (int column = 0; column < 4; ++column) {
    const int x = expand ? 8 + column : 12 - column;
    p.drawLine(x, 5 + column, x, 12 - column);
  }
  return image;
}

// A blue square with a round badge at its lower right: a green plus (add) or a red minus
// (delete).
QImage SquareGlyph(bool add) {
  QImage image = GlyphCanvas();
  QPainter p(&image);
  p.fillRect(QRect(1, 1, 11, 11), QColor(0x9C, 0xC2, 0xEE));
  p.fillRect(QRect(2, 2, 9, 3), QColor(0xC4, 0xDB, 0xF7));
  p.setPen(QColor(0x2F, 0x5E, 0x9E));
  p.drawRect(QRect(1, 1, 10, 10));
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor badge = add ? QColor(0x2E, 0x9B, 0x3E) : QColor(0xD3, 0x2F, 0x2F);
  p.setPen(QPen(Shade(badge, 0.7), 1));
  p.setBrush(badge);
  p.drawEllipse(QRectF(7.5, 7.5, 8, 8));
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::white);
  p.drawLine(9, 11, 13, 11);
  p.drawLine(9, 12, 13, 12);
  if (add) {
    p.drawLine(11, 9, 11, 14);
    p.drawLine(12, 9, 12, 14);
  }
  return image;
}

}  // namespace

TSetResult DrawUtilityPictures(const std::string& root) {
  TSetResult result;
  const std::string folder = JoinPath(root, "Utils/Images");
  auto save = [&](const QImage& image, const char* name) {
    SavePicture(image, JoinPath(folder, name));
    ++result.Written;
  };
  save(WarningIcon(), "Warning.png");
  save(ErrorIcon(), "Error.png");
  save(SuccessIcon(), "Success.png");

  static constexpr std::array<const char*, 11> kStarNames = {
      "0Stars.png", "0-5Stars.png", "1Stars.png", "1-5Stars.png", "2Stars.png", "2-5Stars.png",
      "3Stars.png", "3-5Stars.png", "4Stars.png", "4-5Stars.png", "5Stars.png"};
  for (int halves = 0; halves <= 10; ++halves)
    save(StarRating(halves), kStarNames[halves]);

  save(BeltIcon(), "BeltIcon.png");
  save(SuiteLogo(), "ZVK-logo.jpg");
  save(ReputationArrow(1, QColor(0x6B, 0xD0, 0x75), QColor(0x2A, 0x8A, 0x38),
                       QColor(0x1B, 0x62, 0x26)),
       "UpReputation.png");
  save(ReputationArrow(0, QColor(0xC4, 0xC4, 0xC4), QColor(0x86, 0x86, 0x86),
                       QColor(0x5E, 0x5E, 0x5E)),
       "EqualRep.png");
  save(ReputationArrow(-1, QColor(0xF2, 0x5C, 0x50), QColor(0xB3, 0x1B, 0x1B),
                       QColor(0x7A, 0x12, 0x12)),
       "DownReputation.png");
  save(SidePanelGlyph(true), "application_side_expand.bmp");
  save(SidePanelGlyph(false), "application_side_contract.bmp");
  save(SquareGlyph(true), "shape_square_add.bmp");
  save(SquareGlyph(false), "shape_square_delete.bmp");
  save(WorldMapPicture(), "WorldMap.png");
  return result;
}

}  // namespace zvk::images
