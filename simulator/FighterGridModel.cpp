/*
 * Builds the fighter grid's columns from the FighterGridColumns table. Text columns show the row's
 * converted QStrings, number columns show and sort by the raw values, and editable columns write
 * their edits back into the row. Fill converts each fighter into a row once, and SetColourOf wraps
 * the caller's colour rule into a row colour. setData turns away a cell that is no number, and the
 * weight class, before the base model runs the column's Edit. The proxy filters rows by one
 * column's condition and sorts either by text without regard to case or by number.
 */
#include "FighterGridModel.h"

#include <QColor>

#include "Numbers.h"
#include "Text1252.h"

namespace zvk::simulator {

namespace {

using TRow = TFighterGridModelRow;

bool IsText(int column) {
  return FighterGridColumns[static_cast<size_t>(column)].Kind == TGridValueKind::Text;
}

// The cell as typed into the grid: a number takes a decimal point or the program's comma, an
// integer column rounds it; false when it is no number.
bool NumberOf(int column, const QVariant& value, double& number) {
  QString text = value.toString().trimmed();
  // Points become commas before parsing, so " 3.5 " and "3,5" both reach TryStrToFloat as "3,5".
  text.replace(QLatin1Char('.'), QLatin1Char(','));
  if (!TryStrToFloat(FromQString(text), number)) return false;
  if (FighterGridColumns[static_cast<size_t>(column)].Kind == TGridValueKind::Integer)
    number = RoundHalfEven(number);
  return true;
}

std::vector<TRowColumn<TRow>> GridColumns() {
  std::vector<TRowColumn<TRow>> columns;
  for (int c = 0; c < kFighterGridColumnCount; ++c) {
    const TFighterGridColumn& info = FighterGridColumns[static_cast<size_t>(c)];
    TRowColumn<TRow> column;
    column.Header = QObject::tr(info.Caption);
    const size_t at = static_cast<size_t>(c);
    if (IsText(c)) {
      // TextSlot maps the grid column to its index in the row's seven Texts.
      const size_t slot = static_cast<size_t>(TFighterGridRow::TextSlot(c));
      column.Display = [slot](const TRow& row) -> QVariant { return row.Texts[slot]; };
      column.Alignment = Qt::AlignLeft | Qt::AlignVCenter;
      if (FighterGridSortsByNumber(c))
        column.Sort = [at](const TRow& row) -> QVariant { return row.Values.Numbers[at]; };
      if (FighterGridColumnEditable(c))
        column.Edit = [slot](TRow& row, const QVariant& value) {
          row.Texts[slot] = value.toString();
          // Both the shown QString and the stored string change, so what is drawn and what the
          // filter tests stay the same.
          row.Values.Texts[slot] = FromQString(value.toString());
        };
    } else {
      // Raw values, with the program's decimal comma and no rounding.
      if (info.Kind == TGridValueKind::Integer)
        column.Display = [at](const TRow& row) -> QVariant {
          // The cast drops any fraction toward zero.
          return static_cast<int>(row.Values.Numbers[at]);
        };
      else
        column.Display = [at](const TRow& row) -> QVariant {
          return ToQString(FloatToStr(row.Values.Numbers[at]));
        };
      column.Sort = [at](const TRow& row) -> QVariant { return row.Values.Numbers[at]; };
      column.Alignment = Qt::AlignRight | Qt::AlignVCenter;
      if (FighterGridColumnEditable(c))
        column.Edit = [c, at](TRow& row, const QVariant& value) {
          double number = 0;
          // A value that does not parse leaves the cell as it was.
          if (NumberOf(c, value, number)) row.Values.Numbers[at] = number;
        };
    }
    columns.push_back(std::move(column));
  }
  return columns;
}

}  // namespace

TFighterGridModel::TFighterGridModel(QObject* parent) : TRowTableModel(GridColumns(), parent) {}

void TFighterGridModel::Fill(const TFighterList& fighters, const TStrings& weightClassNames,
                             const TStrings& misc) {
  std::vector<TRow> rows;
  rows.reserve(fighters.size());
  for (const PFighter& f : fighters) {
    // Texts starts empty and is filled from the row's strings just below, so the conversion
    // happens once per fill and not once per draw.
    TRow row{FighterGridRowOf(*f, weightClassNames, misc), {}};
    for (size_t i = 0; i < row.Texts.size(); ++i)
      row.Texts[i] = ToQString(row.Values.Texts[i]);
    rows.push_back(std::move(row));
  }
  SetRows(std::move(rows));
}

void TFighterGridModel::SetColourOf(TColourOf colourOf) {
  // An empty function removes the row colouring altogether.
  if (!colourOf) {
    SetRowColour({});
    return;
  }
  SetRowColour([colourOf = std::move(colourOf)](const TRow& row) {
    // Champions show yellow and retired fighters silver grey; any other result gets an invalid
    // QColor.
    switch (colourOf(row.Values)) {
      case TGridRowColour::Champion:
        return QColor(255, 255, 0);
      case TGridRowColour::Retired:
        return QColor(192, 192, 192);
      default:
        return QColor();
    }
  });
}

const QString& TFighterGridModel::Text(int row, int column) const {
  // The result is returned by reference, so a column with no text slot (a negative slot) needs an
  // empty string that outlives the call.
  static const QString empty;
  const int slot = TFighterGridRow::TextSlot(column);
  return slot < 0 ? empty : Rows()[static_cast<size_t>(row)].Texts[static_cast<size_t>(slot)];
}

bool TFighterGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Only edits of number columns are checked here; text edits go straight to the base model.
  if (role == Qt::EditRole && index.isValid() && !IsText(index.column())) {
    double number = 0;
    if (!NumberOf(index.column(), value, number)) return false;
    // A valid number is still refused for the weight class, because the fighter of a row is found
    // by its name and weight class.
    if (index.column() == kGridWeightClassIDColumn) return false;
  }
  return TRowTableModel::setData(index, value, role);
}

TFighterGridProxy::TFighterGridProxy(TFighterGridModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), source_(source) {
  setSourceModel(source);
  setSortRole(SortRole);
}

void TFighterGridProxy::SetCondition(int column, const std::string& text) {
  column_ = column;
  condition_ = TGridCondition(text);
  // The filter is run again over every source row with the new column and condition.
  invalidateRowsFilter();
}

bool TFighterGridProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  return RowMatches(source_->Row(sourceRow), column_, condition_);
}

bool TFighterGridProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const int c = left.column();
  // Text compares without regard to case, so "adams" sorts before "Baker".
  if (!FighterGridSortsByNumber(c))
    return source_->Text(left.row(), c)
               .compare(source_->Text(right.row(), c), Qt::CaseInsensitive) < 0;
  // Number columns compare the raw values at the column's index, so 10 sorts after 9, not between
  // 1 and 2.
  return source_->Row(left.row()).Numbers[static_cast<size_t>(c)] <
         source_->Row(right.row()).Numbers[static_cast<size_t>(c)];
}

}  // namespace zvk::simulator
