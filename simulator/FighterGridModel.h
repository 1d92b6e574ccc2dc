// The fighter grid's Qt side: a table model over the rows taken from the pools when the grid is
// filled (model/FighterGrid.h holds what they are), and the sort/filter proxy of the filter box.
#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <vector>

#include "FighterGrid.h"

namespace zvk::simulator {

class TFighterGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The role the proxy sorts by: the number of a number column, the text of a text column.
  static constexpr int SortRole = Qt::UserRole;
  using TColourOf = std::function<TGridRowColour(const TFighterGridRow&)>;

  explicit TFighterGridModel(QObject* parent = nullptr);

  // Replaces every row by the rows of the fighters, in their order.
  void Fill(const TFighterList& fighters, const TStrings& weightClassNames, const TStrings& misc);
  // The colour of a row is asked for each time a cell is drawn (it follows the organization and
  // the retired switch of that moment).
  void SetColourOf(TColourOf colourOf) { colourOf_ = std::move(colourOf); }

  const TFighterGridRow& Row(int row) const { return rows_[static_cast<size_t>(row)].Values; }
  const QString& Text(int row, int column) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 private:
  struct TRow {
    TFighterGridRow Values;
    std::array<QString, 7> Texts;  // Values.Texts converted once, for drawing and sorting
  };
  std::vector<TRow> rows_;
  TColourOf colourOf_;
};

// Sorting by the raw values (numbers as numbers, texts without regard to case) and the filter
// box's condition on one column (-1: any text column).
class TFighterGridProxy : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit TFighterGridProxy(TFighterGridModel* source, QObject* parent = nullptr);
  void SetCondition(int column, const std::string& text);
  int ConditionColumn() const { return column_; }

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  TFighterGridModel* source_;
  int column_ = -1;
  TGridCondition condition_;
};

}  // namespace zvk::simulator
