#include "RosterModel.h"

#include "Numbers.h"
#include "Text1252.h"

namespace zvk::kelmark {

int TRosterModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TRosterModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : colCount;
}

QVariant TRosterModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const TRosterRow& row = rows_[static_cast<size_t>(index.row())];
  const int column = index.column();
  if (column == colUnderContract) {
    if (role == Qt::CheckStateRole) return row.UnderContract ? Qt::Checked : Qt::Unchecked;
    if (role == SortRole) return row.UnderContract ? 1 : 0;
    return {};
  }
  if (role == Qt::TextAlignmentRole && column == colPercent)
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (role == SortRole) {
    if (column == colPercent) return row.OverallPercent;
    if (column == colWeightclass) return row.WeightClass;
  }
  if (role != Qt::DisplayRole && role != SortRole) return {};
  switch (column) {
    case colName:
      return ToQString(row.Name);
    case colNickname:
      return ToQString(row.Nickname);
    case colWeightclass:
      return ToQString(row.WeightClassName);
    case colPercent:
      return ToQString(FormatFloat("0.00", row.OverallPercent));
    default:
      return {};
  }
}

bool TRosterModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.column() != colUnderContract || role != Qt::CheckStateRole)
    return false;
  rows_[static_cast<size_t>(index.row())].UnderContract =
      value.value<Qt::CheckState>() == Qt::Checked;
  emit dataChanged(index, index, {Qt::CheckStateRole, SortRole});
  return true;
}

Qt::ItemFlags TRosterModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.column() == colUnderContract) f |= Qt::ItemIsUserCheckable;
  return f;
}

QVariant TRosterModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const kCaptions[colCount] = {"Name", "Nickname", "Weightclass", "%",
                                                  "Under contract"};
  return section >= 0 && section < colCount ? QString(kCaptions[section]) : QVariant();
}

void TRosterModel::Clear() {
  beginResetModel();
  rows_.clear();
  endResetModel();
}

void TRosterModel::Append(TRosterRows rows) {
  if (rows.empty()) return;
  const int first = rowCount();
  beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
  rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()),
               std::make_move_iterator(rows.end()));
  endInsertRows();
}

void TRosterModel::SetAllUnderContract(bool underContract) {
  for (TRosterRow& row : rows_)
    row.UnderContract = underContract;
  if (!rows_.empty())
    emit dataChanged(index(0, colUnderContract), index(rowCount() - 1, colUnderContract),
                     {Qt::CheckStateRole, SortRole});
}

}  // namespace zvk::kelmark
