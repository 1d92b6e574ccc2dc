// A band caption stays in sight: a band wider than the table's view draws its caption in the part
// of it that shows, wherever the view is scrolled.
#include "BandHeader.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace zvk {
namespace {

int Contrast(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// Pixels between left and right that stand out from the header's face: the caption's letters.
int LetterPixels(const QImage& image, int left, int right) {
  const QRgb face = image.pixel(left + 2, 2);
  int letters = 0;
  for (int y = 2; y < image.height() - 2; ++y)
    for (int x = left + 4; x < right - 4; ++x)
      letters += Contrast(image.pixel(x, y), face) > 90;
  return letters;
}

TEST(BandHeader, AWideBandKeepsItsCaptionInThePartThatShows) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  QTableView table;
  QStandardItemModel model(3, 22);
  table.setModel(&model);
  // "Fighter" over the first two columns, "Stats" over the other twenty.
  QVector<int> bands(22, 1);
  bands[0] = bands[1] = 0;
  auto* header =
      new TBandHeader(&table, {QStringLiteral("Fighter"), QStringLiteral("Stats")}, bands);
  layout->addWidget(header);
  layout->addWidget(&table);
  for (int c = 0; c < 22; ++c)
    table.horizontalHeader()->resizeSection(c, 100);
  table.verticalHeader()->hide();
  window.resize(520, 220);
  window.show();
  QApplication::processEvents();
  ASSERT_EQ(header->sectionSize(1), 2000);

  for (int scroll : {0, 600}) {
    SCOPED_TRACE(scroll);
    table.horizontalScrollBar()->setValue(scroll);
    QApplication::processEvents();
    const QImage image = header->viewport()->grab().toImage();
    const int left = std::max(0, header->sectionViewportPosition(1));
    const int right = std::min(image.width(), left + header->sectionSize(1));
    ASSERT_GT(right - left, 150);
    EXPECT_GT(LetterPixels(image, left, right), 20) << "the caption of the band shown";
  }
}

}  // namespace
}  // namespace zvk
