#include "RecordGridModel.h"

#include "Text1252.h"

namespace zvk::rostel {

namespace {

bool IsFlag(int column) {
  return RecordColumnKind(column) == TRecordCellKind::Boolean;
}

bool FlagSet(const std::optional<std::string>& cell) {
  return cell && *cell != "0" && !cell->empty();
}

}  // namespace

void TRecordGridModel::SetRows(std::vector<TRecordRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void TRecordGridModel::AddEmptyRow() {
  const int row = rowCount();
  beginInsertRows({}, row, row);
  rows_.emplace_back();
  endInsertRows();
}

int TRecordGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TRecordGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : RecordColumnCount;
}

QVariant TRecordGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const auto& cell = rows_[index.row()].Cells[index.column()];
  if (IsFlag(index.column())) {
    if (role == Qt::CheckStateRole) return FlagSet(cell) ? Qt::Checked : Qt::Unchecked;
    return {};
  }
  if (role == Qt::DisplayRole || role == Qt::EditRole)
    return cell ? QVariant(ToQString(*cell)) : QVariant();
  if (role == Qt::TextAlignmentRole && RecordColumnKind(index.column()) != TRecordCellKind::Text)
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

bool TRecordGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= rowCount()) return false;
  auto& cell = rows_[index.row()].Cells[index.column()];
  if (IsFlag(index.column())) {
    if (role != Qt::CheckStateRole) return false;
    cell = value.toInt() == Qt::Checked ? "-1" : "0";
  } else {
    if (role != Qt::EditRole) return false;
    cell = FromQString(value.toString());
  }
  emit dataChanged(index, index, {role});
  return true;
}

Qt::ItemFlags TRecordGridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (!index.isValid()) return f;
  return IsFlag(index.column()) ? f | Qt::ItemIsUserCheckable : f | Qt::ItemIsEditable;
}

QVariant TRecordGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  return QString::fromLatin1(RecordColumnCaption(section));
}

}  // namespace zvk::rostel
