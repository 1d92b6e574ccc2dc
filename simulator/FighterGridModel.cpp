#include "FighterGridModel.h"

#include <QBrush>
#include <QColor>

#include "Numbers.h"
#include "Text1252.h"

namespace zvk::simulator {

namespace {

bool IsText(int column) {
  return FighterGridColumns[static_cast<size_t>(column)].Kind == TGridValueKind::Text;
}

}  // namespace

TFighterGridModel::TFighterGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void TFighterGridModel::Fill(const TFighterList& fighters, const TStrings& weightClassNames,
                             const TStrings& misc) {
  beginResetModel();
  rows_.clear();
  rows_.reserve(fighters.size());
  for (const PFighter& f : fighters) {
    TRow row{FighterGridRowOf(*f, weightClassNames, misc), {}};
    for (size_t i = 0; i < row.Texts.size(); ++i)
      row.Texts[i] = ToQString(row.Values.Texts[i]);
    rows_.push_back(std::move(row));
  }
  endResetModel();
}

const QString& TFighterGridModel::Text(int row, int column) const {
  static const QString empty;
  const int slot = TFighterGridRow::TextSlot(column);
  return slot < 0 ? empty : rows_[static_cast<size_t>(row)].Texts[static_cast<size_t>(slot)];
}

int TFighterGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TFighterGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kFighterGridColumnCount;
}

QVariant TFighterGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int r = index.row();
  const int c = index.column();
  const TFighterGridRow& values = Row(r);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      if (IsText(c)) return Text(r, c);
      // Raw values, with the program's decimal comma and no rounding.
      if (FighterGridColumns[static_cast<size_t>(c)].Kind == TGridValueKind::Integer)
        return static_cast<int>(values.Numbers[static_cast<size_t>(c)]);
      return ToQString(FloatToStr(values.Numbers[static_cast<size_t>(c)]));
    case SortRole:
      if (!FighterGridSortsByNumber(c)) return Text(r, c);
      return values.Numbers[static_cast<size_t>(c)];
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(IsText(c) ? Qt::AlignLeft | Qt::AlignVCenter
                                           : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
      if (!colourOf_) return {};
      const TGridRowColour colour = colourOf_(values);
      if (colour == TGridRowColour::Default) return {};
      // Dark text on the two light colours, whatever the skin's text colour.
      if (role == Qt::ForegroundRole) return QBrush(Qt::black);
      return QBrush(colour == TGridRowColour::Champion ? QColor(255, 255, 0)
                                                       : QColor(192, 192, 192));
    }
    default:
      return {};
  }
}

QVariant TFighterGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kFighterGridColumnCount)
    return QAbstractTableModel::headerData(section, orientation, role);
  if (role == Qt::DisplayRole)
    return QString::fromLatin1(FighterGridColumns[static_cast<size_t>(section)].Caption);
  return {};
}

Qt::ItemFlags TFighterGridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.isValid() && FighterGridColumnEditable(index.column())) f |= Qt::ItemIsEditable;
  return f;
}

bool TFighterGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || !FighterGridColumnEditable(index.column()))
    return false;
  // Only the grid's copy changes: the fighter and his files never do.
  TRow& row = rows_[static_cast<size_t>(index.row())];
  const int c = index.column();
  const int slot = TFighterGridRow::TextSlot(c);
  if (slot >= 0) {
    row.Texts[static_cast<size_t>(slot)] = value.toString();
    row.Values.Texts[static_cast<size_t>(slot)] = FromQString(value.toString());
  } else {
    QString text = value.toString().trimmed();
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    double number = 0;
    if (!TryStrToFloat(FromQString(text), number)) return false;
    if (FighterGridColumns[static_cast<size_t>(c)].Kind == TGridValueKind::Integer)
      number = RoundHalfEven(number);
    // The weight class is what finds the row's fighter: it stays as the pools have it.
    if (c == kGridWeightClassIDColumn) return false;
    row.Values.Numbers[static_cast<size_t>(c)] = number;
  }
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole, SortRole});
  return true;
}

TFighterGridProxy::TFighterGridProxy(TFighterGridModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), source_(source) {
  setSourceModel(source);
  setSortRole(TFighterGridModel::SortRole);
}

void TFighterGridProxy::SetCondition(int column, const std::string& text) {
  column_ = column;
  condition_ = TGridCondition(text);
  invalidateRowsFilter();
}

bool TFighterGridProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  return RowMatches(source_->Row(sourceRow), column_, condition_);
}

bool TFighterGridProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const int c = left.column();
  if (!FighterGridSortsByNumber(c))
    return source_->Text(left.row(), c)
               .compare(source_->Text(right.row(), c), Qt::CaseInsensitive) < 0;
  return source_->Row(left.row()).Numbers[static_cast<size_t>(c)] <
         source_->Row(right.row()).Numbers[static_cast<size_t>(c)];
}

}  // namespace zvk::simulator
