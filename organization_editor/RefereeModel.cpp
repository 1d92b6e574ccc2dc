#include "RefereeModel.h"

#include "Text1252.h"

namespace zvk::kelmark {

namespace {

// The rating of card row k, for a referee or a const one.
template <typename Referee>
auto RatingField(Referee& referee, int k) -> decltype(&referee.StandUpTendency) {
  switch (k) {
    case 0:
      return &referee.StandUpTendency;
    case 1:
      return &referee.BreakClinchTendency;
    case 2:
      return &referee.TKOAwareness;
    case 3:
      return &referee.SubmissionAwareness;
    case 4:
      return &referee.Strictness;
    case 5:
      return &referee.Professionalism;
    default:
      return nullptr;
  }
}

}  // namespace

const char* const TRefereeModel::RatingCaptions[RatingCount] = {
    "Tencendy to Stand Up", "Tendency to Break Clinch", "TKO Awareness", "Submission Awareness",
    "Strictness",           "Professionalism"};

int TRefereeModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TRefereeModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : colCount;
}

QVariant TRefereeModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const TRefereeRow& row = rows_[static_cast<size_t>(index.row())];
  if (index.column() == colName && (role == Qt::DisplayRole || role == Qt::EditRole))
    return ToQString(row.Referee.Name);
  if (index.column() == colTick && role == Qt::CheckStateRole)
    return row.WorksForOrganization ? Qt::Checked : Qt::Unchecked;
  return {};
}

bool TRefereeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= rowCount()) return false;
  TRefereeRow& row = rows_[static_cast<size_t>(index.row())];
  if (index.column() == colName && role == Qt::EditRole) {
    row.Referee.Name = FromQString(value.toString());
  } else if (index.column() == colTick && role == Qt::CheckStateRole) {
    row.WorksForOrganization = value.value<Qt::CheckState>() == Qt::Checked;
  } else {
    return false;
  }
  emit dataChanged(index, index);
  return true;
}

Qt::ItemFlags TRefereeModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.column() == colName) f |= Qt::ItemIsEditable;
  if (index.column() == colTick) f |= Qt::ItemIsUserCheckable;
  return f;
}

QVariant TRefereeModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) return section == colName ? QStringLiteral("Name") : QString();
  if (role == Qt::ToolTipRole && section == colTick)
    return QStringLiteral("Works for this organization");
  return {};
}

void TRefereeModel::SetRows(TRefereeRows rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void TRefereeModel::Retick(const TOrganization& organization) {
  for (TRefereeRow& row : rows_)
    row.WorksForOrganization = IsOrganizationReferee(organization, row.Referee.Name);
  if (!rows_.empty())
    emit dataChanged(index(0, colTick), index(rowCount() - 1, colTick), {Qt::CheckStateRole});
}

int TRefereeModel::Rating(int row, int k) const {
  if (row < 0 || row >= rowCount()) return 0;
  const int* field = RatingField(rows_[static_cast<size_t>(row)].Referee, k);
  return field ? *field : 0;
}

void TRefereeModel::SetRating(int row, int k, int value) {
  if (row < 0 || row >= rowCount()) return;
  if (int* field = RatingField(rows_[static_cast<size_t>(row)].Referee, k)) *field = value;
}

}  // namespace zvk::kelmark
