// The body-part injury pictures of Utils/images. The arena panel stacks the seven pictures of a
// fighter as layers of one body, so every picture has the same size and holds only its own part,
// transparent everywhere else; the parts never overlap, so the stacking order does not matter.
//
// The body is shown from the front (left figure) and from behind (right figure): the chest is the
// front of the trunk and the back its rear, and head, arms and legs are drawn in both views. The
// fighter's left side is on the viewer's right in the front view and on the viewer's left from
// behind.
#include <QLinearGradient>
#include <QPen>
#include <array>

#include "ImageSets.h"
#include "Paths.h"
#include "PictureKit.h"

namespace zvk::images {
namespace {

constexpr int kWidth = 128;
constexpr int kHeight = 160;
constexpr double kFrontCentre = 32;
constexpr double kBackCentre = 96;
constexpr double kTop = 2;  // vertical offset of the figures

enum class TPart { Head, Chest, LeftArm, RightArm, Back, LeftLeg, RightLeg };

struct TPartName {
  TPart Part;
  const char* Name;
};

constexpr std::array<TPartName, 7> kParts = {{{TPart::Head, "Head"},
                                              {TPart::Chest, "Chest"},
                                              {TPart::LeftArm, "LeftArm"},
                                              {TPart::RightArm, "RightArm"},
                                              {TPart::Back, "Back"},
                                              {TPart::LeftLeg, "LeftLeg"},
                                              {TPart::RightLeg, "RightLeg"}}};

struct TLevel {
  const char* Suffix;
  QColor Colour;
};

const std::array<TLevel, 5> kLevels = {{{"OK", QColor(0x43, 0xA0, 0x47)},
                                        {"D1", QColor(0xF6, 0xD0, 0x2C)},
                                        {"D2", QColor(0xF5, 0x8A, 0x0B)},
                                        {"D3", QColor(0xE0, 0x35, 0x30)},
                                        {"D4", QColor(0x8C, 0x16, 0x16)}}};

// Shapes are built for a figure centred on x = 0 and moved into place.
QPainterPath HeadShape() {
  QPainterPath head;
  head.addEllipse(QPointF(0, 15), 9.5, 11.5);
  QPainterPath neck;
  neck.addRoundedRect(QRectF(-4.5, 22, 9, 9.5), 1.5, 1.5);
  return head.united(neck);
}

QPainterPath TrunkShape() {
  QPainterPath trunk;
  trunk.moveTo(-6, 33);
  trunk.lineTo(6, 33);
  trunk.quadTo(14, 33, 15, 38);
  trunk.lineTo(15, 48);
  trunk.quadTo(12, 58, 12, 70);
  trunk.lineTo(13, 80);
  trunk.lineTo(-13, 80);
  trunk.lineTo(-12, 70);
  trunk.quadTo(-12, 58, -15, 48);
  trunk.lineTo(-15, 38);
  trunk.quadTo(-14, 33, -6, 33);
  trunk.closeSubpath();
  return trunk;
}

// The arm on the viewer's right (x > 0); side -1 mirrors it.
QPainterPath ArmShape(double side) {
  QPainterPath arm;
  arm.moveTo(17.5, 33.5);
  arm.quadTo(24.5, 34, 25, 42);
  arm.lineTo(26.2, 64);
  arm.lineTo(25.6, 88);
  arm.lineTo(21.2, 88);
  arm.lineTo(19.8, 64);
  arm.lineTo(17.2, 48);
  arm.closeSubpath();
  QPainterPath hand;
  hand.addEllipse(QPointF(23.4, 93.5), 3.5, 5.5);
  arm = arm.united(hand);
  return QTransform().scale(side, 1).map(arm);
}

QPainterPath LegShape(double side) {
  QPainterPath leg;
  leg.moveTo(1, 82);
  leg.lineTo(13.5, 82);
  leg.quadTo(14, 96, 12.4, 112);
  leg.lineTo(10.2, 142);
  leg.quadTo(14, 146, 13.5, 150);
  leg.lineTo(4.2, 150);
  leg.lineTo(4, 142);
  leg.lineTo(3.4, 112);
  leg.quadTo(1.5, 100, 1, 92);
  leg.closeSubpath();
  return QTransform().scale(side, 1).map(leg);
}

QPainterPath Placed(const QPainterPath& shape, double centre) {
  return QTransform().translate(centre, kTop).map(shape);
}

// The part in both views, as one path.
QPainterPath PartPath(TPart part) {
  // The fighter's left is x > 0 in the front view and x < 0 in the back view.
  switch (part) {
    case TPart::Head:
      return Placed(HeadShape(), kFrontCentre).united(Placed(HeadShape(), kBackCentre));
    case TPart::Chest:
      return Placed(TrunkShape(), kFrontCentre);
    case TPart::Back:
      return Placed(TrunkShape(), kBackCentre);
    case TPart::LeftArm:
      return Placed(ArmShape(1), kFrontCentre).united(Placed(ArmShape(-1), kBackCentre));
    case TPart::RightArm:
      return Placed(ArmShape(-1), kFrontCentre).united(Placed(ArmShape(1), kBackCentre));
    case TPart::LeftLeg:
      return Placed(LegShape(1), kFrontCentre).united(Placed(LegShape(-1), kBackCentre));
    case TPart::RightLeg:
      return Placed(LegShape(-1), kFrontCentre).united(Placed(LegShape(1), kBackCentre));
  }
  return {};
}

// Faint anatomy lines that tell the front trunk from the back one.
QPainterPath TrunkDetail(TPart part) {
  QPainterPath lines;
  if (part == TPart::Chest) {
    lines.moveTo(-11, 46);
    lines.quadTo(-5, 51, -0.8, 45);
    lines.moveTo(11, 46);
    lines.quadTo(5, 51, 0.8, 45);
    lines.moveTo(0, 53);
    lines.lineTo(0, 72);
    return Placed(lines, kFrontCentre);
  }
  lines.moveTo(0, 36);
  lines.lineTo(0, 77);
  lines.moveTo(-4, 40);
  lines.quadTo(-11, 42, -10, 50);
  lines.moveTo(4, 40);
  lines.quadTo(11, 42, 10, 50);
  return Placed(lines, kBackCentre);
}

QImage BodyPicture(TPart part, const QColor& colour) {
  QImage image = NewCanvas(kWidth, kHeight);
  QPainter p;
  BeginPainter(p, image);
  QLinearGradient fill(0, 0, kWidth * 0.6, kHeight);
  fill.setColorAt(0, Shade(colour, 1.18));
  fill.setColorAt(1, Shade(colour, 0.92));
  p.setPen(QPen(Shade(colour, 0.62), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(PartPath(part));
  if (part == TPart::Chest || part == TPart::Back) {
    QColor ink = Shade(colour, 0.7);
    ink.setAlpha(150);
    p.setPen(QPen(ink, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(TrunkDetail(part));
  }
  return image;
}

}  // namespace

TSetResult DrawBodyPictures(const std::string& root) {
  TSetResult result;
  const std::string folder = JoinPath(root, "Utils/images");
  for (const auto& part : kParts) {
    for (const auto& level : kLevels) {
      SavePicture(BodyPicture(part.Part, level.Colour),
                  JoinPath(folder, std::string(part.Name) + level.Suffix + ".png"));
      ++result.Written;
    }
  }
  return result;
}

}  // namespace zvk::images
