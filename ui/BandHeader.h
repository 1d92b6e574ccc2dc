// A row of band captions above a table view's column headers: each band spans the columns it
// groups, wherever they stand, and follows their widths, moves, hiding and the horizontal scroll.
// A band whose columns are all hidden is hidden too. It is a header view of its own, so skins
// style it as they style the column headers.
#pragma once

#include <QHeaderView>
#include <QStandardItemModel>
#include <QStringList>
#include <QVector>

class QTableView;

namespace zvk {

class TBandHeader : public QHeaderView {
  Q_OBJECT

 public:
  // bandOfColumn gives the band of each logical column of the table's model; the bands' columns
  // must stand next to each other (in the view's order) for the band to read right.
  TBandHeader(QTableView* table, const QStringList& bands, QVector<int> bandOfColumn,
              QWidget* parent = nullptr);

  // Shows or hides every column of a band, and so the band.
  void SetBandVisible(int band, bool visible);
  // The band's width as laid out now (0 when hidden).
  int BandWidth(int band) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A band wider than the view ("Stats" spans nineteen columns) is drawn over the part of it that
  // shows, so its caption stays in sight, centred there, whatever the scroll.
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

 public slots:
  // Lays the bands out again from the table's column header.
  void Relayout();

 private:
  QTableView* table_;
  QStandardItemModel bandModel_;
  QVector<int> bandOfColumn_;
  QVector<bool> bandHidden_;
};

}  // namespace zvk
