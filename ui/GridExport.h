// A whole grid written to a file: an HTML page with one table, or an Excel workbook (.xlsx) with
// one sheet. Both take the header row from the model's horizontal headers and every row's display
// texts, and both write a temporary file beside the target that then replaces it, so a failed
// export leaves an earlier file as it was. Missing folders are created.
#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <vector>

class QTableView;

namespace zvk {

// UTF-8 with its charset declared; every text escaped; line breaks inside a cell kept.
// Throws std::runtime_error naming the file when it cannot be written.
void ExportGridToHtml(const QAbstractItemModel& model, const QString& path, const QString& title);

// A cell whose text is a number ("12", "-3", "12,5" or "12.5") is written as a number, every
// other one as text; the header row is bold and stays in view; each column is as wide as its
// longest text. Throws std::runtime_error naming the file when it cannot be written.
void ExportGridToXlsx(const QAbstractItemModel& model, const QString& path, const QString& sheet);

// A check box cell without text is "Yes" or "No" on the page and a true or false cell in the
// workbook.
// A grid as its view shows it: the view's model (a sort or filter proxy gives the rows in the order
// shown), the columns not hidden, in the order the header shows them.
void ExportGridToHtml(const QTableView& view, const QString& path, const QString& title);
void ExportGridToXlsx(const QTableView& view, const QString& path, const QString& sheet);
// The logical columns a view shows, left to right.
std::vector<int> ShownColumns(const QTableView& view);

// The number a cell's text stands for, when it is one: an optional '-', digits, and optionally
// one '.' or ',' followed by digits; no leading zero before another digit (so a code such as
// "007" stays text) and at most 15 digits (what a workbook number holds exactly).
bool CellNumber(const QString& text, double* value);

}  // namespace zvk
