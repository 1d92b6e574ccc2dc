// The fighter grid's Qt side: a table model over the rows taken from the pools when the grid is
// filled (model/FighterGrid.h holds what they are), and the sort/filter proxy of the filter box.
#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "FighterGrid.h"
#include "RowTableModel.h"

namespace zvk::simulator {

// A grid row: the values and its texts converted once, for drawing and sorting.
struct TFighterGridModelRow {
  TFighterGridRow Values;
  std::array<QString, 7> Texts;
};

class TFighterGridModel : public TRowTableModel<TFighterGridModelRow> {
 public:
  using TColourOf = std::function<TGridRowColour(const TFighterGridRow&)>;

  explicit TFighterGridModel(QObject* parent = nullptr);

  // Replaces every row by the rows of the fighters, in their order.
  void Fill(const TFighterList& fighters, const TStrings& weightClassNames, const TStrings& misc);
  // The colour of a row is asked for each time a cell is drawn (it follows the organization and
  // the retired switch of that moment).
  void SetColourOf(TColourOf colourOf);

  const TFighterGridRow& Row(int row) const { return Rows()[static_cast<size_t>(row)].Values; }
  const QString& Text(int row, int column) const;

  // Only the grid's copy changes: the fighter and his files never do. A number cell takes only a
  // number, and the weight class, which finds the row's fighter, stays as the pools have it.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
};

// Sorting by the raw values (numbers as numbers, texts without regard to case) and the filter
// box's condition on one column (-1: any text column).
class TFighterGridProxy : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit TFighterGridProxy(TFighterGridModel* source, QObject* parent = nullptr);
  void SetCondition(int column, const std::string& text);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  TFighterGridModel* source_;
  int column_ = -1;
  TGridCondition condition_;
};

}  // namespace zvk::simulator
