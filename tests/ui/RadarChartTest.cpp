#include "RadarChart.h"

#include <gtest/gtest.h>

#include <QImage>
#include <limits>

namespace zvk {
namespace {

class RadarChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chart.SetAxes({"Striking", "Ground", "Defense", "Fitness", "Mental"});
    chart.resize(300, 300);
  }
  QColor PixelAt(QPointF point) { return chart.grab().toImage().pixelColor(point.toPoint()); }

  TRadarChart chart;
};

TEST_F(RadarChartTest, LinesAreAddedReplacedAndRemovedByName) {
  chart.AddLine("Fighter", {50, 60, 70, 80, 90}, Qt::red);
  chart.AddLine("Average", {50, 50, 50, 50, 50}, Qt::blue);
  chart.AddLine("Fighter", {10, 20, 30, 40, 50}, Qt::green);  // replaces, keeps its place
  ASSERT_EQ(chart.Lines().size(), 2);
  EXPECT_EQ(chart.Lines()[0].Name, "Fighter");
  EXPECT_EQ(chart.Lines()[0].Values, (QVector<double>{10, 20, 30, 40, 50}));
  EXPECT_EQ(chart.Lines()[0].Colour, QColor(Qt::green));
  chart.RemoveFirstLine();
  ASSERT_EQ(chart.Lines().size(), 1);
  EXPECT_EQ(chart.Lines()[0].Name, "Average");
  chart.RemoveFirstLine();
  chart.RemoveFirstLine();  // nothing left: nothing happens
  EXPECT_TRUE(chart.Lines().isEmpty());
  chart.AddLine("A", {1}, Qt::red);
  chart.Clear();
  EXPECT_TRUE(chart.Lines().isEmpty());
}

TEST_F(RadarChartTest, ValuesSitOnTheirSpokesWithinTheScale) {
  const QPointF centre = chart.PointOf(0, 0);
  const QPointF top = chart.PointOf(0, 100);
  EXPECT_NEAR(top.x(), centre.x(), 0.01);  // the first spoke points up
  EXPECT_LT(top.y(), centre.y());
  const double radius = centre.y() - top.y();
  EXPECT_NEAR(centre.y() - chart.PointOf(0, 50).y(), radius / 2, 0.01);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(chart.PointOf(1, 250), chart.PointOf(1, 100));  // beyond the scale: the outer ring
  EXPECT_EQ(chart.PointOf(1, -5), centre);
  EXPECT_EQ(chart.PointOf(1, nan), centre);
  EXPECT_EQ(chart.PointOf(1, inf), centre);
  EXPECT_GT(chart.PointOf(1, 100).x(), centre.x());  // the second spoke lies to the right
}

TEST_F(RadarChartTest, PaintsTheLinesInTheirColours) {
  chart.AddLine("Fighter", {100, 100, 100, 100, 100}, QColor(220, 0, 0));
  // Inside the polygon, between the centre and the first spoke's end: the tinted fill.
  const QPointF inside = (chart.PointOf(0, 0) + chart.PointOf(0, 100)) / 2 + QPointF(6, 0);
  const QColor fill = PixelAt(inside);
  EXPECT_GT(fill.red(), fill.green() + 20);
  chart.Clear();
  const QColor plain = PixelAt(inside);
  EXPECT_LT(std::abs(plain.red() - plain.green()), 10);
}

TEST_F(RadarChartTest, ShortAndLongValueListsAreSafe) {
  chart.AddLine("Short", {80}, Qt::red);
  chart.AddLine("Long", {1, 2, 3, 4, 5, 6, 7, 8}, Qt::blue);
  chart.SetAxes({"A", "B"});  // too few spokes to draw a shape
  EXPECT_FALSE(chart.grab().isNull());
  chart.SetAxes({});
  EXPECT_FALSE(chart.grab().isNull());
  EXPECT_EQ(chart.PointOf(0, 50), chart.PointOf(3, 80));  // no axes: everything at the centre
}

}  // namespace
}  // namespace zvk
