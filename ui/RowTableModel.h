// The table model every grid of the programs is built on: a vector of rows, and its columns
// described once each: the header (and its hint), the value shown, the value sorted by, and, for a
// cell the user may change, how an edit or a tick writes the row. Every grid sorts through one
// role, SortRole: a column without a sort value sorts by what it shows, a check box by 0 and 1.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

namespace zvk {

// The role every grid's sort proxy reads (QSortFilterProxyModel::setSortRole).
inline constexpr int SortRole = Qt::UserRole;

template <typename Row>
struct TRowColumn {
  QString Header;
  QString HeaderHint;  // the header's tooltip
  // The cell's text or number (DisplayRole, and EditRole when the cell is editable).
  std::function<QVariant(const Row&)> Display;
  // What the cell sorts by (SortRole); none: Display.
  std::function<QVariant(const Row&)> Sort;
  // The cell's tooltip (ToolTipRole); none: no tooltip.
  std::function<QVariant(const Row&)> Hint;
  // Writes an edited value into the row; makes the cell editable.
  std::function<void(Row&, const QVariant&)> Edit;
  // Whether the cell's check box is ticked; makes the cell a check box.
  std::function<bool(const Row&)> Checked;
  // Writes a tick into the row; lets the user tick the check box.
  std::function<void(Row&, bool)> Check;
  Qt::Alignment Alignment = {};  // none: the view's own
};

template <typename Row>
class TRowTableModel : public QAbstractTableModel {
 public:
  using TColumn = TRowColumn<Row>;
  static constexpr int SortRole = zvk::SortRole;

  explicit TRowTableModel(std::vector<TColumn> columns, QObject* parent = nullptr)
      : QAbstractTableModel(parent), columns_(std::move(columns)) {}

  const std::vector<Row>& Rows() const { return rows_; }
  void SetRows(std::vector<Row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }
  void AppendRows(std::vector<Row> rows) {
    if (rows.empty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    for (Row& row : rows)
      rows_.push_back(std::move(row));
    endInsertRows();
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!Holds(index)) return {};
    const TColumn& column = columns_[static_cast<size_t>(index.column())];
    const Row& row = rows_[static_cast<size_t>(index.row())];
    if (role == Qt::DisplayRole || (role == Qt::EditRole && column.Edit))
      return column.Display ? column.Display(row) : QVariant();
    if (role == Qt::CheckStateRole && column.Checked)
      return column.Checked(row) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole && column.Alignment)
      return QVariant::fromValue(column.Alignment);
    if (role == Qt::ToolTipRole && column.Hint) return column.Hint(row);
    if ((role == Qt::BackgroundRole || role == Qt::ForegroundRole) && rowColour_) {
      const QColor colour = rowColour_(row);
      if (!colour.isValid()) return {};
      // The row colours are light ones: their text stays dark under a dark skin.
      return role == Qt::BackgroundRole ? colour : QColor(Qt::black);
    }
    if (role == SortRole) {
      if (column.Sort) return column.Sort(row);
      if (column.Checked) return column.Checked(row) ? 1 : 0;
      return column.Display ? column.Display(row) : QVariant();
    }
    return {};
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!Holds(index)) return false;
    const TColumn& column = columns_[static_cast<size_t>(index.column())];
    Row& row = rows_[static_cast<size_t>(index.row())];
    if (role == Qt::CheckStateRole && column.Check) {
      column.Check(row, value.toInt() == Qt::Checked);
      emit dataChanged(index, index, {Qt::CheckStateRole, SortRole});
      return true;
    }
    if (role == Qt::EditRole && column.Edit) {
      column.Edit(row, value);
      emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole, SortRole});
      return true;
    }
    return false;
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!Holds(index)) return f;
    const TColumn& column = columns_[static_cast<size_t>(index.column())];
    if (column.Edit) f |= Qt::ItemIsEditable;
    if (column.Check) f |= Qt::ItemIsUserCheckable;
    return f;
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Vertical)
      return numberedRows_ && role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (section < 0 || section >= columnCount()) return {};
    const TColumn& column = columns_[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole) return column.Header;
    if (role == Qt::ToolTipRole && !column.HeaderHint.isEmpty()) return column.HeaderHint;
    return {};
  }

 protected:
  Row& RowAt(int row) { return rows_[static_cast<size_t>(row)]; }
  // The row header shows 1, 2, 3 ...; without it the row header is blank.
  void SetNumberedRows(bool numbered) { numberedRows_ = numbered; }
  // Tells the views that a column of every row changed, after a change made past setData.
  // A row's background colour, asked each time a cell is drawn; an invalid colour: the view's own.
  void SetRowColour(std::function<QColor(const Row&)> colour) { rowColour_ = std::move(colour); }
  void ColumnChanged(int column, const QList<int>& roles) {
    if (!rows_.empty()) emit dataChanged(index(0, column), index(rowCount() - 1, column), roles);
  }

 private:
  bool Holds(const QModelIndex& index) const {
    return index.isValid() && index.row() < rowCount() && index.column() < columnCount();
  }

  std::vector<TColumn> columns_;
  std::vector<Row> rows_;
  bool numberedRows_ = false;
  std::function<QColor(const Row&)> rowColour_;
};

}  // namespace zvk
