#include "MatchMakerModel.h"

#include <utility>

namespace zvk::simulator {

void TMatchMakerModel::SetRows(std::vector<TRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int TMatchMakerModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TMatchMakerModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant TMatchMakerModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  const TRow& row = rows_[static_cast<size_t>(index.row())];
  const int column = index.column();
  if (IsFlag(column)) {
    const bool on = row.Flags[static_cast<size_t>(column - FirstFlag)];
    // No text: the grid draws a check box, the page export writes "Yes" / "No" and the workbook a
    // true / false cell of its own, where a word would be a text no sheet can count.
    if (role == Qt::CheckStateRole) return on ? Qt::Checked : Qt::Unchecked;
    return {};
  }
  if (role == Qt::TextAlignmentRole && column == colRounds)
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  switch (column) {
    case colFighter1:
      return row.Fighter1;
    case colFighter2:
      return row.Fighter2;
    case colReferee:
      return row.Referee;
    case colReaction:
      return row.Reaction;
    case colResultType:
      return row.ResultType;
    case colResult:
      return row.Result;
    case colRounds:
      return role == Qt::DisplayRole ? QVariant(row.Rounds) : QVariant();
    default:
      return {};
  }
}

QVariant TMatchMakerModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const kCaptions[ColumnCount] = {
      "Fighter",       "Fighter",   "Referee",      "Reaction",   "Main Event",
      "Co-Main Event", "Main Card", "Prelim Fight", "Title Bout", "Tournament",
      "Result Type",   "Result",    "Rounds"};
  if (section < 0 || section >= ColumnCount) return {};
  return QString::fromLatin1(kCaptions[section]);
}

Qt::ItemFlags TMatchMakerModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Check boxes show the flags; only the card grid's commands change them.
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace zvk::simulator
