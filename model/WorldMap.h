// The world picture under the "Reputation" sheet (Utils/Images/WorldMap.png, drawn by
// tools/images): a plain longitude/latitude map from 180 W to 180 E and from 84 N to 56 S, and
// the place of each named region's figure on it. The picture generator and the sheet share these
// so a figure always stands on the region the picture shades.
#pragma once

#include <array>

namespace zvk {

constexpr int kWorldMapWidth = 1200;
constexpr int kWorldMapHeight = 467;
constexpr double kWorldMapNorth = 84;
constexpr double kWorldMapSouth = -56;

// A point of the picture as fractions of its width and height (0..1 from the top left).
struct TMapPoint {
  double X = 0;
  double Y = 0;
};

// Where a longitude (east positive) and a latitude (north positive) fall on the picture.
constexpr TMapPoint WorldMapPoint(double longitude, double latitude) {
  return {(longitude + 180) / 360, (kWorldMapNorth - latitude) / (kWorldMapNorth - kWorldMapSouth)};
}

// The centre of the figure of region 1..6 (North America, South America, Europe, Asia, Japan,
// Australia): on the region's land, Japan's beside its islands in the Pacific where it leaves
// Asia's figure room.
constexpr TMapPoint RegionFigurePoint(int region) {
  constexpr std::array<TMapPoint, 7> points = {TMapPoint{},
                                               WorldMapPoint(-100, 48),
                                               WorldMapPoint(-59, -12),
                                               WorldMapPoint(18, 52),
                                               WorldMapPoint(88, 50),
                                               WorldMapPoint(158, 36),
                                               WorldMapPoint(134, -25)};
  return region >= 1 && region <= 6 ? points[static_cast<unsigned>(region)] : TMapPoint{};
}

}  // namespace zvk
