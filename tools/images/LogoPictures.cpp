// The organization logos of Organizations/Logos: one per organization file set of the
// organizations folder, named its acronym + ".jpg". A logo is an emblem (shield, roundel, cage
// octagon or badge) in the organization's two colours carrying the acronym, with the full name
// underneath. The explorer's logo strip shows them at 60x55, so the acronym is large and bold.
#include <QPen>
#include <algorithm>
#include <array>
#include <exception>
#include <vector>

#include "ImageSets.h"
#include "Organization.h"
#include "Paths.h"
#include "PictureKit.h"

namespace zvk::images {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 140;
constexpr double kCentreX = kWidth / 2.0;
constexpr double kEmblemY = 56;  // centre of the emblem

struct TLogoColours {
  QColor Main;
  QColor Accent;
};

const std::array<TLogoColours, 6> kColours = {{
    {QColor(0x1F, 0x3A, 0x68), QColor(0xE6, 0xB4, 0x22)},  // navy and gold
    {QColor(0xA6, 0x1E, 0x24), QColor(0xCF, 0xD4, 0xDC)},  // crimson and silver
    {QColor(0x23, 0x55, 0x3A), QColor(0xE9, 0xDC, 0xB8)},  // forest and cream
    {QColor(0x1E, 0x1E, 0x22), QColor(0xD8, 0x35, 0x2E)},  // black and red
    {QColor(0x13, 0x6B, 0x6E), QColor(0xF0, 0x8E, 0x2A)},  // teal and orange
    {QColor(0x4B, 0x2C, 0x7A), QColor(0xE6, 0xB4, 0x22)},  // violet and gold
}};

enum TEmblem { emShield, emRoundel, emOctagon, emBadge, emEmblemCount };

QPainterPath ShieldPath(double half, double top, double bottom) {
  QPainterPath shield;
  shield.moveTo(kCentreX - half, top);
  shield.lineTo(kCentreX + half, top);
  shield.lineTo(kCentreX + half, top + (bottom - top) * 0.45);
  shield.cubicTo(kCentreX + half, top + (bottom - top) * 0.8, kCentreX + half * 0.45, bottom - 8,
                 kCentreX, bottom);
  shield.cubicTo(kCentreX - half * 0.45, bottom - 8, kCentreX - half, top + (bottom - top) * 0.8,
                 kCentreX - half, top + (bottom - top) * 0.45);
  shield.closeSubpath();
  return shield;
}

QPainterPath EmblemPath(int emblem, double grow) {
  switch (emblem) {
    case emShield:
      return ShieldPath(44 + grow, 8 - grow, 106 + grow);
    case emRoundel: {
      QPainterPath disc;
      disc.addEllipse(QPointF(kCentreX, kEmblemY), 48 + grow, 48 + grow);
      return disc;
    }
    case emOctagon:
      return RegularPolygon(QPointF(kCentreX, kEmblemY), 8, 51 + grow, 22.5);
    default:
      return RegularPolygon(QPointF(kCentreX, kEmblemY), 6, 51 + grow, 0);
  }
}

QImage Logo(const std::string& acronym, const std::string& name, int emblem,
            const TLogoColours& colours) {
  QImage image = NewCanvas(kWidth, kHeight);
  QPainter p;
  BeginPainter(p, image);
  p.fillRect(image.rect(), VerticalGradient(0, kHeight, Qt::white, QColor(0xEC, 0xEE, 0xF2)));

  // The emblem: an accent rim round the main colour, with a lighter sash across it.
  const QPainterPath outer = EmblemPath(emblem, 0);
  const QPainterPath inner = EmblemPath(emblem, -5);
  p.setPen(QPen(Shade(colours.Main, 0.6), 1.2));
  p.setBrush(colours.Accent);
  p.drawPath(outer);
  p.setPen(Qt::NoPen);
  p.setBrush(VerticalGradient(kEmblemY - 50, kEmblemY + 50, Shade(colours.Main, 1.35),
                              Shade(colours.Main, 0.85)));
  p.drawPath(inner);
  p.save();
  p.setClipPath(inner);
  QColor sash = colours.Accent;
  sash.setAlpha(70);
  p.setBrush(sash);
  QPainterPath band;
  band.moveTo(kCentreX - 80, kEmblemY + 30);
  band.lineTo(kCentreX + 80, kEmblemY - 42);
  band.lineTo(kCentreX + 80, kEmblemY - 26);
  band.lineTo(kCentreX - 80, kEmblemY + 46);
  band.closeSubpath();
  p.drawPath(band);
  p.restore();

  // Two small stars above the acronym.
  p.setPen(Qt::NoPen);
  p.setBrush(colours.Accent);
  p.drawPath(StarPath(QPointF(kCentreX - 13, kEmblemY - 27), 6, 2.5));
  p.drawPath(StarPath(QPointF(kCentreX + 13, kEmblemY - 27), 6, 2.5));

  const QPainterPath letters = FittedTextPath(QRectF(kCentreX - 36, kEmblemY - 15, 72, 34),
                                              FromWindows1252(acronym), BoldFont(40));
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawPath(letters.translated(1.5, 2));
  p.setPen(QPen(Shade(colours.Main, 0.55), 1));
  p.setBrush(Qt::white);
  p.drawPath(letters);

  p.setPen(QColor(0x2A, 0x2D, 0x33));
  DrawFittedText(p, QRectF(4, 112, kWidth - 8, 24), FromWindows1252(name), 14);
  return image;
}

struct TOrganizationLogo {
  std::string Acronym;
  std::string Name;
};

}  // namespace

TSetResult DrawOrganizationLogos(const std::string& root) {
  TSetResult result;
  const std::string orgFolder = JoinPath(root, "Organizations");
  std::vector<TOrganizationLogo> organizations;
  for (const auto& file : ListFolder(orgFolder, "txt")) {
    TOrganization org;
    try {
      org.Load(orgFolder, file.substr(0, file.size() - 4));
    } catch (const std::exception& e) {
      result.Note += file + " not read: " + e.what() + "; ";
      continue;
    }
    if (!IsSafeFileName(org.Acronym)) {
      result.Note += file + ": acronym \"" + org.Acronym + "\" cannot be a file name; ";
      continue;
    }
    organizations.push_back({org.Acronym, org.Name});
  }
  if (organizations.empty()) {
    result.Note += "no organizations";
    return result;
  }
  std::sort(organizations.begin(), organizations.end(),
            [](const auto& a, const auto& b) { return a.Acronym < b.Acronym; });

  // Each organization keeps its colours by its acronym; a clash takes the next free pair while
  // any is left. Emblems go round in turn.
  std::vector<bool> taken(kColours.size(), false);
  const std::string folder = JoinPath(orgFolder, "Logos");
  for (std::size_t i = 0; i < organizations.size(); ++i) {
    std::size_t pair = NameHash(organizations[i].Acronym) % kColours.size();
    for (std::size_t step = 0; step < kColours.size() && taken[pair]; ++step) {
      pair = (pair + 1) % kColours.size();
    }
    taken[pair] = true;
    if (std::all_of(taken.begin(), taken.end(), [](bool t) { return t; }))
      taken.assign(taken.size(), false);
    SavePicture(Logo(organizations[i].Acronym, organizations[i].Name,
                     static_cast<int>(i % emEmblemCount), kColours[pair]),
                JoinPath(folder, organizations[i].Acronym + ".jpg"));
    ++result.Written;
  }
  return result;
}

}  // namespace zvk::images
