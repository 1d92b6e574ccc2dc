/*
 * Writes a table model to an HTML page or to an .xlsx workbook, either in the model's own column
 * order or in the visible column order of a view. Each cell's display text is cleaned for XML, and
 * is written as a number when CellNumber accepts it. An empty cell that has a check state becomes
 * Yes/No or a boolean. Every error is thrown as a runtime_error whose text names the target. A
 * target is replaced only after the new file has been written completely: HTML goes through
 * QSaveFile, and the workbook is written to a temporary file that is then renamed.
 */
#include "GridExport.h"

#include <xlsxwriter.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QSaveFile>
#include <QTableView>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "Text1252.h"

namespace zvk {
namespace {

// Longer cell texts are cut to this length.
constexpr int kMaxCellText = 32767;  // what a workbook cell holds
constexpr int kMaxSheetRows = 1048576;
// Workbook column widths, in characters, range from 6 to 60.
constexpr double kMinColumnWidth = 6;
constexpr double kMaxColumnWidth = 60;

[[noreturn]] void Fail(const QString& path, const QString& why) {
  // Error texts are Windows-1252 bytes, as every error the handlers show.
  throw std::runtime_error(FromQString(QObject::tr("Cannot export to \"%1\": %2").arg(path, why)));
}

void MakeFolderFor(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) Fail(path, QObject::tr("the folder cannot be created."));
}

QString Header(const QAbstractItemModel& model, int column) {
  return model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

QString Cell(const QAbstractItemModel& model, int row, int column) {
  return model.index(row, column).data(Qt::DisplayRole).toString();
}

// A check box column (no text, a check state): 1 checked, 0 not, -1 for any other cell.
int CellCheck(const QAbstractItemModel& model, int row, int column) {
  const QVariant state = model.index(row, column).data(Qt::CheckStateRole);
  if (!state.isValid()) return -1;
  // Any state other than unchecked counts as checked, so a partly checked box exports as 1.
  return state.toInt() == Qt::Unchecked ? 0 : 1;
}

// Text a workbook can hold: XML has no place for most control characters, nor for U+FFFE and
// U+FFFF.
QString XmlSafe(QString text) {
  // Tab, newline and carriage return are kept; every other character below 0x20 is removed, as are
  // 0xFFFE and 0xFFFF.
  text.removeIf([](QChar c) {
    return (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c.unicode() >= 0xFFFE;
  });
  if (text.size() > kMaxCellText) text.truncate(kMaxCellText);
  return text;
}

// Sheet names may not hold []:*?/\ nor pass 31 characters, and may not be empty.
QString SheetName(const QString& wanted) {
  QString name = XmlSafe(wanted);
  for (QChar& c : name)
    if (QStringLiteral("[]:*?/\\").contains(c) || c.unicode() < 0x20) c = u'_';
  // Trimmed after the cut, so the name can end up shorter than 31 characters or empty.
  name = name.left(31).trimmed();
  // The apostrophes are replaced only at the ends, where a sheet name may not have one.
  if (name.startsWith(u'\'')) name[0] = u'_';
  if (name.endsWith(u'\'')) name[name.size() - 1] = u'_';
  return name.isEmpty() ? QStringLiteral("Sheet1") : name;
}

void Check(lxw_error result, const QString& path) {
  if (result != LXW_NO_ERROR) Fail(path, QString::fromUtf8(lxw_strerror(result)));
}

}  // namespace

// Accepts an optional leading minus, up to 15 digits (as many as a double keeps exactly), and at
// most one "." or ",". For example, "0,5" gives 0.5, while "007", "1.2.3" and "1e5" are refused.
bool CellNumber(const QString& text, double* value) {
  qsizetype i = text.startsWith(u'-') ? 1 : 0;
  const qsizetype firstDigit = i;
  int digits = 0;
  bool separator = false;
  qsizetype separatorAt = -1;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c >= u'0' && c <= u'9') {
      ++digits;
    } else if ((c == u'.' || c == u',') && !separator) {
      separator = true;
      separatorAt = i;
    } else {
      return false;
    }
  }
  if (digits == 0 || digits > 15) return false;
  // A separator needs digits on both sides: "-,5" and "5," are refused.
  if (separator && (separatorAt == firstDigit || separatorAt == text.size() - 1)) return false;
  const qsizetype intEnd = separator ? separatorAt : text.size();
  // A leading zero is allowed only when it is the whole integer part: "0,5" passes, "01,5" does
  // not.
  if (intEnd - firstDigit > 1 && text[firstDigit] == u'0') return false;
  QString plain = text;
  if (separator) plain[separatorAt] = u'.';
  bool ok = false;
  const double number = plain.toDouble(&ok);
  if (!ok) return false;
  // "-0" and "-0,0" are stored as 0.
  if (value) *value = number == 0 ? 0.0 : number;  // no "-0" in a sheet
  return true;
}

namespace {

// Every column of the model, in the model's order, including any that a view hides.
std::vector<int> AllColumns(const QAbstractItemModel& model) {
  std::vector<int> columns(static_cast<size_t>(std::max(0, model.columnCount())));
  for (size_t c = 0; c < columns.size(); ++c)
    columns[c] = static_cast<int>(c);
  return columns;
}

// Builds the whole page in memory, then writes it through QSaveFile, which replaces the target
// only when commit succeeds.
void WriteHtml(const QAbstractItemModel& model, const std::vector<int>& shown, const QString& path,
               const QString& title) {
  auto escaped = [](const QString& text) {
    return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
  };
  const int rows = model.rowCount();
  QString html;
  html += QStringLiteral(
              "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n")
              .arg(escaped(title));
  html += QStringLiteral(
      "<style>\n"
      "body { font-family: sans-serif; font-size: 10pt; margin: 16px; }\n"
      "table { border-collapse: collapse; }\n"
      "th, td { border: 1px solid #c8ccd2; padding: 3px 8px; text-align: left; }\n"
      "th { background: #e8ebef; }\n"
      "tr:nth-child(even) td { background: #f5f7f9; }\n"
      "td.number { text-align: right; }\n"
      "</style>\n</head>\n<body>\n");
  html += QStringLiteral("<table>\n<thead>\n<tr>");
  for (int c : shown)
    html += QStringLiteral("<th>%1</th>").arg(escaped(Header(model, c)));
  html += QStringLiteral("</tr>\n</thead>\n<tbody>\n");
  for (int r = 0; r < rows; ++r) {
    html += QStringLiteral("<tr>");
    for (int c : shown) {
      QString text = Cell(model, r, c);
      if (const int check = CellCheck(model, r, c); text.isEmpty() && check >= 0)
        text = check ? QStringLiteral("Yes") : QStringLiteral("No");
      // Numbers are right-aligned, following the same test the workbook uses to decide what is a
      // number.
      html += CellNumber(text, nullptr) ? QStringLiteral("<td class=\"number\">")
                                        : QStringLiteral("<td>");
      html += escaped(text) + QStringLiteral("</td>");
    }
    html += QStringLiteral("</tr>\n");
  }
  html += QStringLiteral("</tbody>\n</table>\n</body>\n</html>\n");

  MakeFolderFor(path);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) Fail(path, file.errorString());
  file.write(html.toUtf8());
  if (!file.commit()) Fail(path, file.errorString());
}

void WriteXlsx(const QAbstractItemModel& model, const std::vector<int>& shown, const QString& path,
               const QString& sheet) {
  const int rows = model.rowCount(), columns = static_cast<int>(shown.size());
  // One more than the model's row count, because row 0 holds the headers.
  if (rows + 1 > kMaxSheetRows) Fail(path, QObject::tr("a sheet holds at most 1048575 rows."));
  if (columns > LXW_COL_MAX) Fail(path, QObject::tr("a sheet holds at most 16384 columns."));
  MakeFolderFor(path);

  // The workbook is written beside the target and renamed over it once complete.
  QString temporary;
  {
    // Reserves a unique name in the target's own folder, so the final rename stays on one file
    // system. Auto-remove is off so that the name survives the end of this block, where the file
    // is closed before the workbook writes to it.
    QTemporaryFile reserve(path + QStringLiteral(".XXXXXX"));
    reserve.setAutoRemove(false);
    if (!reserve.open()) Fail(path, reserve.errorString());
    temporary = reserve.fileName();
  }
  // Removes the temporary file on every path out, including a thrown Fail; after the rename,
  // clearing Path leaves it nothing to remove.
  struct TRemoveTemporary {
    QString Path;
    ~TRemoveTemporary() {
      if (!Path.isEmpty()) QFile::remove(Path);
    }
  } cleanup{temporary};

  const QByteArray temporaryName = QFile::encodeName(temporary);
  lxw_workbook* workbook = workbook_new(temporaryName.constData());
  if (!workbook) Fail(path, QObject::tr("the workbook cannot be created."));
  lxw_worksheet* worksheet =
      workbook_add_worksheet(workbook, SheetName(sheet).toUtf8().constData());
  lxw_format* bold = workbook_add_format(workbook);
  format_set_bold(bold);

  std::vector<double> widths(static_cast<size_t>(columns), kMinColumnWidth);
  // Character count times 1.1, plus 2: a 20-character header widens its column to 24, and no
  // column goes past 60.
  auto widen = [&](int column, const QString& text) {
    double& width = widths[static_cast<size_t>(column)];
    width = std::min(kMaxColumnWidth, std::max(width, text.size() * 1.1 + 2));
  };
  lxw_error result = LXW_NO_ERROR;
  // Each loop stops at the first error; the error is reported only after the workbook is closed.
  for (int c = 0; c < columns && result == LXW_NO_ERROR; ++c) {
    const QString text = XmlSafe(Header(model, shown[static_cast<size_t>(c)]));
    result = worksheet_write_string(worksheet, 0, static_cast<lxw_col_t>(c),
                                    text.toUtf8().constData(), bold);
    widen(c, text);
  }
  for (int r = 0; r < rows && result == LXW_NO_ERROR; ++r) {
    for (int c = 0; c < columns && result == LXW_NO_ERROR; ++c) {
      const QString text = XmlSafe(Cell(model, r, shown[static_cast<size_t>(c)]));
      const auto row = static_cast<lxw_row_t>(r + 1);
      const auto column = static_cast<lxw_col_t>(c);
      double number = 0;
      const int check = CellCheck(model, r, shown[static_cast<size_t>(c)]);
      if (text.isEmpty() && check >= 0) {
        // A check box is a true or false cell, as a sheet's own check columns are.
        result = worksheet_write_boolean(worksheet, row, column, check, nullptr);
        // A boolean cell shows TRUE or FALSE, so its column gets room for the longer word.
        widen(c, QStringLiteral("FALSE"));
        continue;
      }
      // An empty cell without a check state is left out, and stays blank in the sheet.
      if (text.isEmpty())
        continue;
      else if (CellNumber(text, &number))
        result = worksheet_write_number(worksheet, row, column, number, nullptr);
      else
        result = worksheet_write_string(worksheet, row, column, text.toUtf8().constData(), nullptr);
      widen(c, text);
    }
  }
  for (int c = 0; c < columns && result == LXW_NO_ERROR; ++c)
    result = worksheet_set_column(worksheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                  widths[static_cast<size_t>(c)], nullptr);
  if (result == LXW_NO_ERROR) worksheet_freeze_panes(worksheet, 1, 0);
  const lxw_error closed = workbook_close(workbook);  // frees the workbook in every case
  // The writing error is reported before the closing error, so the first failure is the one shown.
  Check(result, path);
  Check(closed, path);
  // The reserved temporary file is private to its owner; the export gets the permissions of the
  // file it replaces, or those of any new file.
  if (QFile::exists(path)) {
    QFile::setPermissions(temporary, QFile::permissions(path));
  } else {
    // umask can only be read by setting it, so it is set and then put back. A mask of 022 gives
    // 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(temporaryName.constData(), 0666 & ~mask);
  }

  // std::rename replaces an existing target in one step, so readers see either the old file or the
  // complete new one.
  if (std::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0)
    Fail(path, QString::fromLocal8Bit(std::strerror(errno)));
  cleanup.Path.clear();
}

}  // namespace

void ExportGridToHtml(const QAbstractItemModel& model, const QString& path, const QString& title) {
  WriteHtml(model, AllColumns(model), path, title);
}

void ExportGridToXlsx(const QAbstractItemModel& model, const QString& path, const QString& sheet) {
  WriteXlsx(model, AllColumns(model), path, sheet);
}

// Walks the header in visual order and skips hidden columns, so the export matches what the view
// shows from left to right.
std::vector<int> ShownColumns(const QTableView& view) {
  std::vector<int> columns;
  const QHeaderView* header = view.horizontalHeader();
  const int count = view.model() ? view.model()->columnCount() : 0;
  for (int visual = 0; visual < count; ++visual) {
    const int logical = header->logicalIndex(visual);
    if (logical >= 0 && !view.isColumnHidden(logical)) columns.push_back(logical);
  }
  return columns;
}

void ExportGridToHtml(const QTableView& view, const QString& path, const QString& title) {
  // A view without a model has nothing to export; this is an error, not an empty file.
  if (!view.model()) Fail(path, QObject::tr("the grid has no data."));
  WriteHtml(*view.model(), ShownColumns(view), path, title);
}

void ExportGridToXlsx(const QTableView& view, const QString& path, const QString& sheet) {
  if (!view.model()) Fail(path, QObject::tr("the grid has no data."));
  WriteXlsx(*view.model(), ShownColumns(view), path, sheet);
}

}  // namespace zvk
