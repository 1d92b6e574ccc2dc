#include "MatchMakerModel.h"

#include <QObject>

namespace zvk::simulator {

namespace {

using TColumn = TRowColumn<TMatchMakerRow>;

// A text cell, its text also its hint (a long name is read in full there).
TColumn TextColumn(const char* header, QString TMatchMakerRow::*field) {
  TColumn column;
  column.Header = QObject::tr(header);
  column.Display = [field](const TMatchMakerRow& row) -> QVariant { return row.*field; };
  column.Hint = column.Display;
  return column;
}

// A flag: a check box only the card grid's commands change. No text: the page export writes
// "Yes" / "No" and the workbook a true / false cell of its own, where a word would be a text no
// sheet can count.
TColumn FlagColumn(const char* header, int flag) {
  TColumn column;
  column.Header = QObject::tr(header);
  column.Checked = [flag](const TMatchMakerRow& row) {
    return row.Flags[static_cast<size_t>(flag)];
  };
  return column;
}

std::vector<TColumn> Columns() {
  TColumn rounds;
  rounds.Header = QObject::tr("Rounds");
  rounds.Display = [](const TMatchMakerRow& row) -> QVariant { return row.Rounds; };
  rounds.Alignment = Qt::AlignRight | Qt::AlignVCenter;
  return {TextColumn("Fighter", &TMatchMakerRow::Fighter1),
          TextColumn("Fighter", &TMatchMakerRow::Fighter2),
          TextColumn("Referee", &TMatchMakerRow::Referee),
          TextColumn("Reaction", &TMatchMakerRow::Reaction),
          FlagColumn("Main Event", 0),
          FlagColumn("Co-Main Event", 1),
          FlagColumn("Main Card", 2),
          FlagColumn("Prelim Fight", 3),
          FlagColumn("Title Bout", 4),
          FlagColumn("Tournament", 5),
          TextColumn("Result Type", &TMatchMakerRow::ResultType),
          TextColumn("Result", &TMatchMakerRow::Result),
          rounds};
}

}  // namespace

TMatchMakerModel::TMatchMakerModel(QObject* parent) : TRowTableModel(Columns(), parent) {}

}  // namespace zvk::simulator
