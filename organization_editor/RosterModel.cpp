/*
 * Builds the roster table's five columns over TRosterRow. Name, nickname and weight class show as
 * text, the overall percent as right-aligned text in format "0.00", and under-contract as an
 * editable tick. SetAllUnderContract sets or clears that tick on every row at once.
 */
#include "RosterModel.h"

#include "Numbers.h"
#include "Text1252.h"

namespace zvk::kelmark {

namespace {

std::vector<TRowColumn<TRosterRow>> Columns() {
  std::vector<TRowColumn<TRosterRow>> columns(TRosterModel::colCount);
  TRowColumn<TRosterRow>& name = columns[TRosterModel::colName];
  name.Header = QObject::tr("Name");
  name.Display = [](const TRosterRow& row) { return ToQString(row.Name); };
  TRowColumn<TRosterRow>& nickname = columns[TRosterModel::colNickname];
  nickname.Header = QObject::tr("Nickname");
  nickname.Display = [](const TRosterRow& row) { return ToQString(row.Nickname); };
  TRowColumn<TRosterRow>& weightclass = columns[TRosterModel::colWeightclass];
  weightclass.Header = QObject::tr("Weightclass");
  weightclass.Display = [](const TRosterRow& row) { return ToQString(row.WeightClassName); };
  // Sorting uses the numeric weight class, not its displayed name.
  weightclass.Sort = [](const TRosterRow& row) { return row.WeightClass; };
  TRowColumn<TRosterRow>& percent = columns[TRosterModel::colPercent];
  percent.Header = QObject::tr("%");
  percent.Display = [](const TRosterRow& row) {
    return ToQString(FormatFloat("0.00", row.OverallPercent));
  };
  // Sorting uses the raw number rather than the formatted text, so 9.5 sorts before 10.
  percent.Sort = [](const TRosterRow& row) { return row.OverallPercent; };
  percent.Alignment = Qt::AlignRight | Qt::AlignVCenter;
  TRowColumn<TRosterRow>& contract = columns[TRosterModel::colUnderContract];
  contract.Header = QObject::tr("Under contract");
  contract.Checked = [](const TRosterRow& row) { return row.UnderContract; };
  contract.Check = [](TRosterRow& row, bool on) { row.UnderContract = on; };
  return columns;
}

}  // namespace

TRosterModel::TRosterModel(QObject* parent) : TRowTableModel(Columns(), parent) {}

void TRosterModel::SetAllUnderContract(bool underContract) {
  for (int row = 0; row < rowCount(); ++row)
    RowAt(row).UnderContract = underContract;
  // One notice covers both the check state and the sort role of the column, so sorting on it sees
  // the new values too.
  ColumnChanged(colUnderContract, {Qt::CheckStateRole, SortRole});
}

}  // namespace zvk::kelmark
