// The fighter pictures of Pics: the neutral default picture (under both spellings the programs
// load, "Default.jpg" and "default.jpg") and head-and-shoulders portraits of a few sample
// fighters of every weight class, named after the fighter. A portrait is a dark silhouette with
// a rim of light on a coloured ground; build follows the weight class and the hair, beard and
// ears follow the name, so each portrait is told apart at a glance.
#include <QPen>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <numbers>
#include <vector>

#include "ImageSets.h"
#include "Organization.h"
#include "Paths.h"
#include "PictureKit.h"

namespace zvk::images {
namespace {

constexpr int kWidth = 150;
constexpr int kHeight = 200;
constexpr int kPortraitsPerClass = 2;
const std::array<const char*, 8> kClassFolders = {"BW", "FW", "LW", "WW", "MW", "LHW", "HW", "SHW"};

enum THair { hrBald, hrCrew, hrSideSwept, hrBun, hrCurls, hrLong, hrHairCount };
enum TBeard { bdNone, bdGoatee, bdFull };

struct TBust {
  int Build = 3;  // 0 (bantamweight) .. 7 (super heavyweight)
  int Hair = hrBald;
  int Beard = bdNone;
  bool SwollenEars = false;
  double HeadWidthChange = 0;
};

struct TTones {
  QColor GroundTop;
  QColor GroundBottom;
  QColor Glow;
  QColor Body;
  QColor Rim;
};

constexpr double kCentreX = kWidth / 2.0;
constexpr double kHeadY = 76;
constexpr double kHeadRy = 35;

QPainterPath Ellipse(QPointF centre, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

QPainterPath SilhouettePath(const TBust& bust) {
  const double rx = 27 + bust.Build * 0.6 + bust.HeadWidthChange;
  const double neckHalf = 17 + bust.Build * 1.6;
  const double shoulderHalf = 48 + bust.Build * 2.4;
  const double cx = kCentreX;

  QPainterPath body = Ellipse(QPointF(cx, kHeadY), rx, kHeadRy);
  // The jaw, broader on the heavier men.
  body = body.united(Ellipse(QPointF(cx, kHeadY + 14), rx * (0.78 + bust.Build * 0.02), 24));
  const double earRx = bust.SwollenEars ? 6.5 : 4.5;
  body = body.united(Ellipse(QPointF(cx - rx + 1, kHeadY + 5), earRx, 9));
  body = body.united(Ellipse(QPointF(cx + rx - 1, kHeadY + 5), earRx, 9));

  // A short thick neck, the slope of the trapezius and round shoulders, down past the bottom.
  QPainterPath torso;
  torso.moveTo(cx - neckHalf, kHeadY + 20);
  torso.lineTo(cx - neckHalf, kHeadY + 42);
  torso.cubicTo(cx - neckHalf - 4, kHeadY + 52, cx - shoulderHalf + 14, kHeadY + 54,
                cx - shoulderHalf, kHeadY + 62);
  torso.cubicTo(cx - shoulderHalf - 10, kHeadY + 66, cx - shoulderHalf - 14, kHeadY + 84,
                cx - shoulderHalf - 14, kHeight + 10);
  torso.lineTo(cx + shoulderHalf + 14, kHeight + 10);
  torso.cubicTo(cx + shoulderHalf + 14, kHeadY + 84, cx + shoulderHalf + 10, kHeadY + 66,
                cx + shoulderHalf, kHeadY + 62);
  torso.cubicTo(cx + shoulderHalf - 14, kHeadY + 54, cx + neckHalf + 4, kHeadY + 52, cx + neckHalf,
                kHeadY + 42);
  torso.lineTo(cx + neckHalf, kHeadY + 20);
  torso.closeSubpath();
  body = body.united(torso);

  const double top = kHeadY - kHeadRy;
  QPainterPath crown = Ellipse(QPointF(cx, kHeadY - 2), rx + 2.5, kHeadRy + 3);
  QPainterPath upper;
  upper.addRect(QRectF(0, 0, kWidth, kHeadY - 12));
  crown = crown.intersected(upper);
  switch (bust.Hair) {
    case hrCrew:
      body = body.united(crown);
      break;
    case hrSideSwept: {
      // A fringe brushed to one side over the forehead.
      QPainterPath fringe;
      fringe.moveTo(cx - rx - 2, kHeadY - 10);
      fringe.quadTo(cx - rx, top - 8, cx + 4, top - 6);
      fringe.quadTo(cx + rx + 6, top, cx + rx + 3, kHeadY - 4);
      fringe.quadTo(cx + 6, top + 6, cx - rx - 2, kHeadY - 10);
      fringe.closeSubpath();
      body = body.united(crown).united(fringe);
      break;
    }
    case hrBun:
      body = body.united(crown).united(Ellipse(QPointF(cx, top - 6), 9.5, 8.5));
      break;
    case hrCurls:
      for (int i = 0; i <= 6; ++i) {
        const double angle = (198 + i * 144.0 / 6) * std::numbers::pi / 180;
        const QPointF at(cx + (rx - 2) * std::cos(angle),
                         kHeadY - 4 + (kHeadRy - 3) * std::sin(angle));
        body = body.united(Ellipse(at, 10, 10));
      }
      break;
    case hrLong: {
      // Hair down to the jaw on both sides, framing the face.
      QPainterPath mane = Ellipse(QPointF(cx, kHeadY + 4), rx + 7, kHeadRy + 10);
      QPainterPath above;
      above.addRect(QRectF(0, 0, kWidth, kHeadY + 30));
      body = body.united(mane.intersected(above));
      break;
    }
    default:
      break;
  }
  switch (bust.Beard) {
    case bdGoatee:
      body = body.united(Ellipse(QPointF(cx, kHeadY + 38), 9, 7));
      break;
    case bdFull:
      body = body.united(Ellipse(QPointF(cx, kHeadY + 24), rx * 0.84, 20));
      break;
    default:
      break;
  }
  return body.simplified();
}

QImage Portrait(const TBust& bust, const TTones& tones) {
  QImage image = NewCanvas(kWidth, kHeight);
  QPainter p;
  BeginPainter(p, image);
  p.fillRect(image.rect(), VerticalGradient(0, kHeight, tones.GroundTop, tones.GroundBottom));
  QRadialGradient glow(QPointF(kCentreX - 12, kHeadY - 6), 95);
  glow.setColorAt(0, tones.Glow);
  glow.setColorAt(1, QColor(tones.Glow.red(), tones.Glow.green(), tones.Glow.blue(), 0));
  p.fillRect(image.rect(), glow);

  // The rim: the silhouette in the light colour, then the body over it shifted away from the
  // light, leaving a thin lit edge on the left.
  const QPainterPath silhouette = SilhouettePath(bust);
  p.setPen(Qt::NoPen);
  p.setBrush(tones.Rim);
  p.drawPath(silhouette);
  p.save();
  p.setClipPath(silhouette);
  p.setBrush(VerticalGradient(40, kHeight, tones.Body, Shade(tones.Body, 0.6)));
  p.drawPath(silhouette.translated(2.6, 1.2));
  p.restore();

  // A thin frame keeps the picture neat on any panel colour.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Shade(tones.GroundBottom, 0.7), 1));
  p.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));
  return image;
}

TTones FighterTones(int hue) {
  return {Hsv(hue, 95, 225), Hsv(hue, 170, 120), Hsv(hue + 10, 40, 255, 170), Hsv(hue, 70, 40),
          Hsv(hue, 45, 215)};
}

TBust FighterBust(const std::string& name, int weightClass) {
  const std::uint32_t hash = NameHash(name);
  TBust bust;
  bust.Build = weightClass;
  bust.Hair = static_cast<int>(hash % hrHairCount);
  // Most go clean-shaven.
  static constexpr std::array<int, 6> kBeards = {bdNone, bdNone, bdNone, bdGoatee, bdFull, bdFull};
  bust.Beard = kBeards[(hash >> 8) % kBeards.size()];
  bust.SwollenEars = (hash >> 16) % 3 == 0;
  bust.HeadWidthChange = static_cast<double>((hash >> 20) % 5) - 2;
  return bust;
}

struct TPortraitOf {
  std::string Name;
  int WeightClass;
};

// Which fighters get a portrait: the champions of the organizations first, then the fighters of
// the class folder in name order, up to kPortraitsPerClass a class.
std::vector<TPortraitOf> ChooseFighters(const std::string& root, std::string& note) {
  std::array<TStrings, 8> champions;
  const std::string orgFolder = JoinPath(root, "Organizations");
  for (const auto& file : ListFolder(orgFolder, "txt")) {
    TOrganization org;
    try {
      org.Load(orgFolder, file.substr(0, file.size() - 4));
    } catch (const std::exception& e) {
      note += "organization " + file + " not read: " + e.what() + "; ";
      continue;
    }
    for (int c = 0; c < 8 && c < static_cast<int>(org.Champions.size()); ++c) {
      if (!org.Champions[c].empty()) champions[c].push_back(org.Champions[c]);
    }
  }

  std::vector<TPortraitOf> chosen;
  for (int c = 0; c < 8; ++c) {
    const std::string folder = JoinPath(JoinPath(root, "Fighters"), kClassFolders[c]);
    TStrings candidates = champions[c];
    for (const auto& file : ListFolder(folder, "txt"))
      candidates.push_back(file.substr(0, file.size() - 4));
    int taken = 0;
    TStrings seen;
    for (const auto& name : candidates) {
      if (taken == kPortraitsPerClass) break;
      if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
      seen.push_back(name);
      if (!IsSafeFileName(name) || !FileExists(JoinPath(folder, name + ".txt"))) continue;
      chosen.push_back({name, c});
      ++taken;
    }
  }
  return chosen;
}

}  // namespace

TSetResult DrawFighterPictures(const std::string& root) {
  TSetResult result;
  const std::string folder = JoinPath(root, "Pics");
  const TTones neutral{QColor(0xE4, 0xE4, 0xE4), QColor(0xA6, 0xA6, 0xA6),
                       QColor(255, 255, 255, 160), QColor(0x70, 0x70, 0x70),
                       QColor(0xC8, 0xC8, 0xC8)};
  const QImage fallback = Portrait(TBust{}, neutral);
  SavePicture(fallback, JoinPath(folder, "Default.jpg"));
  SavePicture(fallback, JoinPath(folder, "default.jpg"));
  result.Written = 2;

  const std::vector<TPortraitOf> fighters = ChooseFighters(root, result.Note);
  if (fighters.empty()) result.Note += "no sample fighters under Fighters";
  const int count = static_cast<int>(fighters.size());
  for (int i = 0; i < count; ++i) {
    // The golden angle spreads the hues round the wheel, neighbours in the list far apart.
    const int hue = (i * 137 + 8) % 360;
    const auto& fighter = fighters[i];
    SavePicture(Portrait(FighterBust(fighter.Name, fighter.WeightClass), FighterTones(hue)),
                JoinPath(folder, fighter.Name + ".jpg"));
    ++result.Written;
  }
  return result;
}

}  // namespace zvk::images
