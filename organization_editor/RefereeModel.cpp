/*
 * Defines the referee grid's two columns, an editable name and the works-for-organization tick,
 * and maps card rows 0..5 to the six rating members of TReferee. The detail card thus reads and
 * writes ratings by index while the grid shows only name and tick. Retick recomputes the ticks
 * from an organization and leaves every other field of the rows as it is.
 */
#include "RefereeModel.h"

#include "Text1252.h"

namespace zvk::kelmark {

namespace {

// The rating of card row k, for a referee or a const one.
template <typename Referee>
auto RatingField(Referee& referee, int k) -> decltype(&referee.StandUpTendency) {
  // One template serves both callers: Rating passes a const referee and gets const int*, while
  // SetRating gets int*.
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
      // Any k outside 0..5 gives null, which Rating turns into 0 and SetRating ignores.
      return nullptr;
  }
}

std::vector<TRowColumn<TRefereeRow>> Columns() {
  std::vector<TRowColumn<TRefereeRow>> columns(TRefereeModel::colCount);
  TRowColumn<TRefereeRow>& name = columns[TRefereeModel::colName];
  name.Header = QObject::tr("Name");
  name.Display = [](const TRefereeRow& row) { return ToQString(row.Referee.Name); };
  name.Edit = [](TRefereeRow& row, const QVariant& value) {
    row.Referee.Name = FromQString(value.toString());
  };
  TRowColumn<TRefereeRow>& tick = columns[TRefereeModel::colTick];
  tick.HeaderHint = QObject::tr("Works for this organization");
  tick.Checked = [](const TRefereeRow& row) { return row.WorksForOrganization; };
  tick.Check = [](TRefereeRow& row, bool on) { row.WorksForOrganization = on; };
  return columns;
}

}  // namespace

const char* const TRefereeModel::RatingCaptions[RatingCount] = {
    "Tencendy to Stand Up", "Tendency to Break Clinch", "TKO Awareness", "Submission Awareness",
    "Strictness",           "Professionalism"};

TRefereeModel::TRefereeModel(QObject* parent) : TRowTableModel(Columns(), parent) {}

void TRefereeModel::Retick(const TOrganization& organization) {
  for (int row = 0; row < rowCount(); ++row)
    RowAt(row).WorksForOrganization = IsOrganizationReferee(organization, RowAt(row).Referee.Name);
  // One change notice, for the check state only, covers the whole tick column once every row is
  // set.
  ColumnChanged(colTick, {Qt::CheckStateRole});
}

int TRefereeModel::Rating(int row, int k) const {
  // Out-of-range rows read as 0; for example, row -1 when nothing is current.
  if (row < 0 || row >= rowCount()) return 0;
  const int* field = RatingField(Rows()[static_cast<size_t>(row)].Referee, k);
  return field ? *field : 0;
}

void TRefereeModel::SetRating(int row, int k, int value) {
  if (row < 0 || row >= rowCount()) return;
  if (int* field = RatingField(RowAt(row).Referee, k)) *field = value;
}

}  // namespace zvk::kelmark
