// The wrapping layouts of the simulator's arena: rows of buttons and the strategy groups.
#include "FlowLayout.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "ElidedLabel.h"

namespace zvk {
namespace {

// A widget that asks for a fixed size.
class TBlock : public QWidget {
 public:
  explicit TBlock(QSize size) : size_(size) {}
  QSize sizeHint() const override { return size_; }
  QSize minimumSizeHint() const override { return size_; }

 private:
  QSize size_;
};

struct FlowCase {
  bool uniform;
  int width;
  int rows;
};

TEST(FlowLayoutTest, ItemsWrapIntoAsManyRowsAsTheWidthNeeds) {
  // Widths 100, 60, 140 with a gap of 10, no margins.
  const FlowCase cases[] = {
      {false, 320, 1}, {false, 319, 2}, {false, 180, 2}, {false, 150, 3}, {false, 90, 3},
      {true, 440, 1},  {true, 439, 2},  {true, 290, 2},  {true, 289, 3},  {true, 100, 3},
  };
  for (const FlowCase& c : cases) {
    QWidget host;
    auto* flow = new TFlowLayout(&host, c.uniform);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setSpacing(10);
    for (int width : {100, 60, 140})
      flow->addWidget(new TBlock(QSize(width, 20)));
    EXPECT_EQ(flow->heightForWidth(c.width), c.rows * 20 + (c.rows - 1) * 10)
        << c.uniform << " " << c.width;
    // Never narrower than its widest item, which is all it asks for.
    EXPECT_EQ(flow->minimumSize(), QSize(140, 20));
  }
}

TEST(FlowLayoutTest, UniformCellsShareTheWholeWidthAndHiddenItemsTakeNone) {
  QWidget host;
  auto* flow = new TFlowLayout(&host, true);
  flow->setContentsMargins(0, 0, 0, 0);
  flow->setSpacing(10);
  flow->SetPreferredColumns(2);
  auto* a = new TBlock(QSize(100, 20));
  auto* b = new TBlock(QSize(80, 30));
  auto* c = new TBlock(QSize(90, 20));
  for (QWidget* w : {a, b, c})
    flow->addWidget(w);
  EXPECT_EQ(flow->sizeHint().width(), 210);  // two columns of the widest
  host.resize(250, 200);
  host.show();
  flow->setGeometry(QRect(0, 0, 250, 200));
  EXPECT_EQ(a->geometry(), QRect(0, 0, 120, 30));
  EXPECT_EQ(b->geometry().x(), 130);
  EXPECT_EQ(c->geometry().topLeft(), QPoint(0, 40));
  b->hide();
  flow->setGeometry(QRect(0, 0, 250, 200));
  EXPECT_EQ(c->geometry().topLeft(), QPoint(130, 0));
}

TEST(ElidedLabelTest, ALongTextIsElidedAndWholeInTheHint) {
  const QString name = QString(80, QLatin1Char('W'));
  TElidedLabel label(name);
  label.setToolTip(QStringLiteral("180 cm"));
  EXPECT_LT(label.minimumSizeHint().width(), label.fontMetrics().horizontalAdvance(name) / 4);
  label.resize(label.fontMetrics().horizontalAdvance(name) / 2, 20);
  EXPECT_TRUE(label.IsElided());
  EXPECT_TRUE(label.ShownText().endsWith(QChar(0x2026)));
  EXPECT_EQ(label.HintText(), name + QStringLiteral("\n180 cm"));
  label.resize(label.sizeHint());
  EXPECT_FALSE(label.IsElided());
  EXPECT_EQ(label.HintText(), QStringLiteral("180 cm"));
  // A short text asks for no more than itself.
  label.setText(QStringLiteral("Al"));
  EXPECT_EQ(label.minimumSizeHint().width(), label.fontMetrics().horizontalAdvance("Al"));
}

}  // namespace
}  // namespace zvk
