// The flags of Utils/Flags: one small banded flag for every country of Utils/"Country list.txt",
// named country + ".bmp". The designs are our own: each country gets a layout of bands and a set
// of colours chosen from its name, no two countries alike. They are not meant to be the real
// flags, only tidy, distinct markers next to a fighter's name.
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>

#include "ImageSets.h"
#include "Paths.h"
#include "PictureKit.h"
#include "TextFile.h"
#include "TextUtils.h"

namespace zvk::images {
namespace {

constexpr int kWidth = 32;
constexpr int kHeight = 20;
// The field inside the one-pixel frame.
constexpr int kLeft = 1;
constexpr int kTop = 1;
constexpr int kFieldWidth = kWidth - 2;
constexpr int kFieldHeight = kHeight - 2;

// Colour families, to keep our designs away from well-known real flags.
enum TFamily { fmNavy, fmSky, fmRed, fmGreen, fmYellow, fmOrange, fmWhite, fmBlack };

struct TFlagColour {
  QColor Colour;
  bool Light;  // light and dark colours take turns in a tidy flag
  TFamily Family;
};

const std::array<TFlagColour, 12> kPalette = {{
    {QColor(0x1F, 0x3A, 0x68), false, fmNavy},   // navy
    {QColor(0x4A, 0x8F, 0xD0), true, fmSky},     // sky
    {QColor(0xB0, 0x24, 0x2D), false, fmRed},    // crimson
    {QColor(0x2C, 0x6A, 0x3E), false, fmGreen},  // forest
    {QColor(0x3E, 0xA5, 0x5F), true, fmGreen},   // emerald
    {QColor(0xE6, 0xB4, 0x22), true, fmYellow},  // gold
    {QColor(0xEE, 0x85, 0x22), true, fmOrange},  // saffron
    {QColor(0xF6, 0xF5, 0xEE), true, fmWhite},   // white
    {QColor(0x26, 0x26, 0x2A), false, fmBlack},  // black
    {QColor(0x17, 0x78, 0x7A), false, fmGreen},  // teal
    {QColor(0x7A, 0x1F, 0x3D), false, fmRed},    // maroon
    {QColor(0xD8, 0xC0, 0x8C), true, fmYellow},  // sand
}};

enum TLayout {
  lyHorizontalThree,  // three equal horizontal bands
  lyVerticalThree,    // three equal vertical bands
  lyHorizontalTwo,    // two horizontal bands
  lyWideCentre,       // a wide centre band between two narrow ones
  lyHoistBand,        // a band at the hoist, the fly split in two
  lyDisc,             // two horizontal bands with a disc in the middle
  lyStripe,           // a field with a thin-edged centre stripe
  lyTriangle,         // two horizontal bands with a triangle at the hoist
  lyLayoutCount
};

// How many colours each layout uses.
int ColourCount(int layout) {
  switch (layout) {
    case lyHorizontalTwo:
      return 2;
    default:
      return 3;
  }
}

double Luminance(const QColor& c) {
  return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
}

// Whether two colours side by side are told apart at a glance.
bool Contrasting(int a, int b) {
  if (a == b) return false;
  const QColor& x = kPalette[a].Colour;
  const QColor& y = kPalette[b].Colour;
  const double light = std::abs(Luminance(x) - Luminance(y));
  const int hue = std::abs(x.hsvHue() - y.hsvHue());
  const int hueGap = std::min(hue, 360 - hue);
  return light > 0.22 || (light > 0.08 && hueGap > 60);
}

// Well-known real flags in our layouts, by colour family: a design that matches one, in any
// shade of those families, is not used, so no country seems to carry another country's flag.
struct TFamousFlag {
  int Layout;
  std::array<TFamily, 3> Families;
};

constexpr std::array<TFamousFlag, 41> kFamousFlags = {{
    {lyHorizontalThree, {fmBlack, fmWhite, fmRed}},
    {lyVerticalThree, {fmNavy, fmWhite, fmRed}},
    {lyVerticalThree, {fmGreen, fmWhite, fmRed}},
    {lyVerticalThree, {fmGreen, fmWhite, fmOrange}},
    {lyVerticalThree, {fmBlack, fmYellow, fmRed}},
    {lyVerticalThree, {fmNavy, fmYellow, fmRed}},
    {lyVerticalThree, {fmGreen, fmWhite, fmGreen}},
    {lyVerticalThree, {fmGreen, fmYellow, fmRed}},
    {lyVerticalThree, {fmRed, fmYellow, fmGreen}},
    {lyVerticalThree, {fmOrange, fmWhite, fmGreen}},
    {lyVerticalThree, {fmRed, fmWhite, fmRed}},
    {lyHorizontalThree, {fmBlack, fmRed, fmYellow}},
    {lyHorizontalThree, {fmWhite, fmNavy, fmRed}},
    {lyHorizontalThree, {fmRed, fmWhite, fmNavy}},
    {lyHorizontalThree, {fmRed, fmYellow, fmRed}},
    {lyHorizontalThree, {fmRed, fmWhite, fmRed}},
    {lyHorizontalThree, {fmSky, fmWhite, fmSky}},
    {lyHorizontalThree, {fmOrange, fmWhite, fmGreen}},
    {lyHorizontalThree, {fmWhite, fmGreen, fmRed}},
    {lyHorizontalThree, {fmYellow, fmGreen, fmRed}},
    {lyHorizontalThree, {fmRed, fmWhite, fmGreen}},
    {lyHorizontalThree, {fmSky, fmBlack, fmWhite}},
    {lyHorizontalThree, {fmRed, fmWhite, fmSky}},
    {lyHorizontalThree, {fmRed, fmWhite, fmBlack}},
    {lyHorizontalThree, {fmGreen, fmWhite, fmSky}},
    {lyHorizontalThree, {fmGreen, fmYellow, fmNavy}},
    {lyHorizontalThree, {fmRed, fmNavy, fmOrange}},
    {lyHorizontalThree, {fmRed, fmYellow, fmGreen}},
    {lyHorizontalThree, {fmYellow, fmNavy, fmRed}},
    {lyHorizontalThree, {fmNavy, fmWhite, fmRed}},
    {lyHorizontalThree, {fmWhite, fmSky, fmRed}},
    {lyHorizontalTwo, {fmWhite, fmRed, fmWhite}},
    {lyHorizontalTwo, {fmSky, fmYellow, fmSky}},
    {lyHorizontalTwo, {fmRed, fmWhite, fmRed}},
    {lyHorizontalTwo, {fmNavy, fmRed, fmNavy}},
    {lyTriangle, {fmNavy, fmWhite, fmRed}},
    {lyTriangle, {fmWhite, fmNavy, fmRed}},
    {lyHoistBand, {fmGreen, fmYellow, fmRed}},
    {lyHoistBand, {fmWhite, fmRed, fmGreen}},
    {lyWideCentre, {fmYellow, fmNavy, fmRed}},
    {lyWideCentre, {fmRed, fmWhite, fmRed}},
}};

bool LooksFamous(int layout, const std::array<int, 3>& colours, int count) {
  for (const auto& flag : kFamousFlags) {
    // A wide centre band reads as the same flag as three equal bands.
    const bool sameLayout = flag.Layout == layout ||
                            (layout == lyWideCentre && flag.Layout == lyHorizontalThree) ||
                            (layout == lyHorizontalThree && flag.Layout == lyWideCentre);
    if (!sameLayout) continue;
    bool same = true;
    for (int i = 0; i < count; ++i)
      same = same && kPalette[colours[i]].Family == flag.Families[i];
    if (same) return true;
  }
  return false;
}

struct TDesign {
  int Layout = 0;
  std::array<int, 3> Colours{};
  auto Key() const { return std::make_tuple(Layout, Colours[0], Colours[1], Colours[2]); }
};

// A small generator of our own, seeded by the country's name, so each country keeps its flag
// whatever else the list holds (unless two countries would clash).
struct TPicker {
  std::uint32_t State;
  int Next(int n) {
    State ^= State << 13;
    State ^= State >> 17;
    State ^= State << 5;
    return static_cast<int>(State % static_cast<std::uint32_t>(n));
  }
};

TDesign PickDesign(const std::string& country,
                   const std::set<std::tuple<int, int, int, int>>& used) {
  TPicker picker{NameHash(country) | 1u};
  TDesign design;
  // Bounded: with 8 layouts and 13 colours a free, well-contrasted design is found in a few
  // tries; the bound only guards against a run of bad luck on a very long list.
  for (int attempt = 0; attempt < 10000; ++attempt) {
    design.Layout = picker.Next(lyLayoutCount);
    const int count = ColourCount(design.Layout);
    for (int i = 0; i < 3; ++i)
      design.Colours[i] = i < count ? picker.Next(kPalette.size()) : 0;
    const auto& c = design.Colours;
    bool good = Contrasting(c[0], c[1]);
    if (count == 3) good = good && Contrasting(c[1], c[2]) && c[0] != c[2];
    // The stripe layout frames its stripe with the third colour, which must stand out against
    // both the field and the stripe.
    if (design.Layout == lyStripe || design.Layout == lyTriangle || design.Layout == lyDisc ||
        design.Layout == lyHoistBand) {
      good = good && Contrasting(c[0], c[2]);
    }
    // At least one light and one dark colour: the mix that reads well at this size.
    bool light = false;
    bool dark = false;
    for (int i = 0; i < count; ++i)
      (kPalette[c[i]].Light ? light : dark) = true;
    good = good && light && dark && !LooksFamous(design.Layout, c, count);
    if (good && !used.contains(design.Key())) return design;
  }
  return design;
}

QImage DrawFlag(const TDesign& design) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(QColor(0x5C, 0x5C, 0x5C));  // the frame
  QPainter p(&image);
  const auto colour = [&](int i) { return kPalette[design.Colours[i]].Colour; };
  const QRect field(kLeft, kTop, kFieldWidth, kFieldHeight);
  const int third = kFieldHeight / 3;  // 6
  const int column = kFieldWidth / 3;  // 10
  const int half = kFieldHeight / 2;   // 9
  switch (design.Layout) {
    case lyHorizontalThree:
      for (int i = 0; i < 3; ++i)
        p.fillRect(kLeft, kTop + i * third, kFieldWidth, third, colour(i));
      break;
    case lyVerticalThree:
      for (int i = 0; i < 3; ++i) {
        p.fillRect(kLeft + i * column, kTop, column, kFieldHeight, colour(i));
      }
      break;
    case lyHorizontalTwo:
      p.fillRect(kLeft, kTop, kFieldWidth, half, colour(0));
      p.fillRect(kLeft, kTop + half, kFieldWidth, kFieldHeight - half, colour(1));
      break;
    case lyWideCentre:
      p.fillRect(field, colour(0));
      p.fillRect(kLeft, kTop + 4, kFieldWidth, kFieldHeight - 8, colour(1));
      p.fillRect(kLeft, kTop + kFieldHeight - 4, kFieldWidth, 4, colour(2));
      break;
    case lyHoistBand:
      p.fillRect(kLeft, kTop, kFieldWidth, half, colour(1));
      p.fillRect(kLeft, kTop + half, kFieldWidth, kFieldHeight - half, colour(2));
      p.fillRect(kLeft, kTop, column, kFieldHeight, colour(0));
      break;
    case lyDisc:
      p.fillRect(kLeft, kTop, kFieldWidth, half, colour(0));
      p.fillRect(kLeft, kTop + half, kFieldWidth, kFieldHeight - half, colour(1));
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(Qt::NoPen);
      p.setBrush(colour(2));
      p.drawEllipse(QPointF(kLeft + kFieldWidth / 2.0, kTop + kFieldHeight / 2.0), 4.6, 4.6);
      break;
    case lyStripe:
      p.fillRect(field, colour(0));
      p.fillRect(kLeft, kTop + 6, kFieldWidth, 6, colour(2));
      p.fillRect(kLeft, kTop + 7, kFieldWidth, 4, colour(1));
      break;
    case lyTriangle: {
      p.fillRect(kLeft, kTop, kFieldWidth, half, colour(1));
      p.fillRect(kLeft, kTop + half, kFieldWidth, kFieldHeight - half, colour(2));
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(Qt::NoPen);
      p.setBrush(colour(0));
      QPainterPath triangle;
      triangle.moveTo(kLeft, kTop);
      triangle.lineTo(kLeft + 12, kTop + kFieldHeight / 2.0);
      triangle.lineTo(kLeft, kTop + kFieldHeight);
      triangle.closeSubpath();
      p.drawPath(triangle);
      break;
    }
    default:
      break;
  }
  return image;
}

}  // namespace

TSetResult DrawFlags(const std::string& root) {
  TSetResult result;
  const std::string listPath = JoinPath(root, "Utils/Country list.txt");
  if (!FileExists(listPath)) {
    result.Note = "no Utils/Country list.txt";
    return result;
  }
  TStrings countries;
  for (const auto& line : ReadLines(listPath)) {
    const std::string country = Trim(line);
    if (country.empty()) continue;
    if (!IsSafeFileName(country)) {
      throw std::runtime_error("Country \"" + country +
                               "\" cannot be a file name: " + FileNameProblem(country));
    }
    if (std::find(countries.begin(), countries.end(), country) == countries.end()) {
      countries.push_back(country);
    }
  }

  const std::string folder = JoinPath(root, "Utils/Flags");
  // Designs are settled in name order, so adding a country changes no other flag unless the new
  // one comes first and takes a design another country had.
  TStrings ordered = countries;
  std::sort(ordered.begin(), ordered.end());
  std::set<std::tuple<int, int, int, int>> used;
  for (const auto& country : ordered) {
    const TDesign design = PickDesign(country, used);
    used.insert(design.Key());
    SavePicture(DrawFlag(design), JoinPath(folder, country + ".bmp"));
    ++result.Written;
  }

  // The folder holds only the flags of listed countries: a country taken off the list loses its
  // flag.
  for (const auto& file : ListFolder(folder, "bmp")) {
    const std::string country = file.substr(0, file.size() - 4);
    if (std::find(countries.begin(), countries.end(), country) == countries.end()) {
      DeleteFileIfPresent(JoinPath(folder, file));
      ++result.Removed;
    }
  }
  return result;
}

}  // namespace zvk::images
