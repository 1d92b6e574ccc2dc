// The card grid's table: one row per bout of the card being built, in card order (the row is the
// bout's index, which the card grid's commands rely on), never sorted or edited in place.
#pragma once

#include <QString>
#include <array>

#include "RowTableModel.h"

namespace zvk::simulator {

// One bout's values, texts already worded, so showing a row never reads the bout again.
struct TMatchMakerRow {
  static constexpr int FlagCount = 6;
  QString Fighter1, Fighter2, Referee, Reaction;
  std::array<bool, FlagCount> Flags{};  // main event .. tournament, in column order
  QString ResultType, Result;
  int Rounds = 0;
};

class TMatchMakerModel : public TRowTableModel<TMatchMakerRow> {
 public:
  enum TColumn {
    colFighter1,
    colFighter2,
    colReferee,
    colReaction,
    colMainEvent,
    colCoMainEvent,
    colMainCard,
    colPrelimFight,
    colTitleBout,
    colTournament,
    colResultType,
    colResult,
    colRounds,
    ColumnCount
  };
  static constexpr int FirstFlag = colMainEvent;
  static constexpr int FlagCount = TMatchMakerRow::FlagCount;
  using TRow = TMatchMakerRow;

  explicit TMatchMakerModel(QObject* parent = nullptr);

  static bool IsFlag(int column) { return column >= FirstFlag && column < FirstFlag + FlagCount; }
};

}  // namespace zvk::simulator
