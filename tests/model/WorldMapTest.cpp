/*
 * Checks the world map's projection: longitude -180 on the north edge lands on the picture's
 * top-left corner (0,0) and 180 on the south edge on (1,1). The picture's width-to-height ratio
 * matches 360 degrees over the north-south span. Each figure point of regions 1 to 6 falls
 * strictly inside the unit square.
 */
#include "WorldMap.h"

#include <gtest/gtest.h>

namespace zvk {
namespace {

TEST(WorldMap, CornersAndRegionFigures) {
  EXPECT_DOUBLE_EQ(WorldMapPoint(-180, kWorldMapNorth).X, 0);
  EXPECT_DOUBLE_EQ(WorldMapPoint(-180, kWorldMapNorth).Y, 0);
  EXPECT_DOUBLE_EQ(WorldMapPoint(180, kWorldMapSouth).X, 1);
  EXPECT_DOUBLE_EQ(WorldMapPoint(180, kWorldMapSouth).Y, 1);
  // The picture keeps the degrees square.
  EXPECT_NEAR(static_cast<double>(kWorldMapWidth) / kWorldMapHeight,
              360 / (kWorldMapNorth - kWorldMapSouth), 0.01);
  for (int region = 1; region <= 6; ++region) {
    const TMapPoint at = RegionFigurePoint(region);
    EXPECT_GT(at.X, 0) << region;
    EXPECT_LT(at.X, 1) << region;
    EXPECT_GT(at.Y, 0) << region;
    EXPECT_LT(at.Y, 1) << region;
  }
  // Regions 7..10 have no name and no figure.
  EXPECT_EQ(RegionFigurePoint(7).X, 0);
  EXPECT_EQ(RegionFigurePoint(0).Y, 0);
}

}  // namespace
}  // namespace zvk
