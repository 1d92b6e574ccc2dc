/*
 * Makes one column description per record column, taking the caption and kind from RecordGrid, and
 * hands them to the generic row model with numbered rows. Each column reads and writes only the
 * optional cell at its own index in TRecordRow::Cells, so a cell never set shows no value rather
 * than an empty string.
 */
#include "RecordGridModel.h"

#include "Text1252.h"

namespace zvk::rostel {

namespace {

std::vector<TRowColumn<TRecordRow>> Columns() {
  std::vector<TRowColumn<TRecordRow>> columns;
  for (int c = 0; c < RecordColumnCount; ++c) {
    const size_t cell = static_cast<size_t>(c);
    TRowColumn<TRecordRow> column;
    column.Header = QObject::tr(RecordColumnCaption(c));
    const TRecordCellKind kind = RecordColumnKind(c);
    if (kind == TRecordCellKind::Boolean) {
      // "-1" and any other text but "0" read as true, as the history file's booleans do.
      column.Checked = [cell](const TRecordRow& row) {
        return row.Cells[cell] && *row.Cells[cell] != "0" && !row.Cells[cell]->empty();
      };
      column.Check = [cell](TRecordRow& row, bool on) { row.Cells[cell] = on ? "-1" : "0"; };
    } else {
      column.Display = [cell](const TRecordRow& row) {
        return row.Cells[cell] ? QVariant(ToQString(*row.Cells[cell])) : QVariant();
      };
      column.Edit = [cell](TRecordRow& row, const QVariant& value) {
        // Any edit stores a value, even an emptied text, so after it the cell no longer counts as
        // never filled.
        row.Cells[cell] = FromQString(value.toString());
      };
      // Integer and Real cells are right-aligned like numbers; Text cells keep the default
      // alignment.
      if (kind != TRecordCellKind::Text) column.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    columns.push_back(std::move(column));
  }
  return columns;
}

}  // namespace

TRecordGridModel::TRecordGridModel(QObject* parent) : TRowTableModel(Columns(), parent) {
  SetNumberedRows(true);
}

}  // namespace zvk::rostel
