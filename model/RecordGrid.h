// The fighter editor's fight-history grid as plain rows: one row of cell texts per fight, filled
// from a history and read back into one. The grid is the editing copy; the fighter's history is
// replaced only when every row reads.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "RecordHistory.h"

namespace zvk {

enum TRecordColumn : int {
  rcOpponent,
  rcResult,
  rcMethod,
  rcResultDesc,
  rcRound,
  rcTime,
  rcEvent,
  rcRankingPoints,
  rcFightQuality,
  rcFightHype,
  rcTitleBout,
  rcChampionBefore,
  rcChampionAfter,
  rcResultType,
  rcOrganization,
};
constexpr int RecordColumnCount = 15;

enum class TRecordCellKind { Text, Integer, Real, Boolean };

const char* RecordColumnCaption(int column);
TRecordCellKind RecordColumnKind(int column);

// One grid row. A cell never filled holds no value, which differs from an empty text. Booleans
// are "-1" / "0", reals have the decimal comma.
struct TRecordRow {
  std::array<std::optional<std::string>, RecordColumnCount> Cells;
  // Not shown: kept from the fight the row was filled from, so a save does not zero it.
  int FightScore = 0;
};

TRecordRow RecordRowOf(const TFightResult& fight, const std::string& fighterName);
std::vector<TRecordRow> RecordRowsOf(const TRecordHistory& history, const std::string& fighterName);

// "W"/"WIN" 1, "L"/"LOSE" 0, "D"/"DRAW" -1, any case; false for any other text.
bool ParseResult(const std::string& text, int& result);
// "KO"/"TKO" 0, "SUB" 1, "INJ"/"INJURY" 2, "DISQ" 3, "DECISSION" 4, "DRAW" 5, "NC" 6, "REF" 7,
// any case; false for any other text.
bool ParseResultType(const std::string& text, int& type);
// The texts of the "Invalid record" boxes for a cell that ParseResult / ParseResultType refused.
std::string InvalidResultText(const std::string& cell);
std::string InvalidResultTypeText(const std::string& cell);

struct TRecordGridProblem {
  enum TKind { None, WrongRecord, InvalidResult, InvalidResultType };
  TKind Kind = None;
  int Row = -1;
  int Column = -1;     // the cell that stopped the reading (TRecordColumn)
  std::string Cell;    // the refused text of an invalid result or result type
  std::string Reason;  // what is wrong with a WrongRecord's cell, in the user's words
};

// Where the problem is and, for a WrongRecord, what is wrong, for the grid's message:
// "Row 3 (the fight against Ana Ruiz), column \"Round\": 'x' is not a whole number." Rows
// counted from 1, as the grid shows them; the opponent named when his cell holds one and is not
// the cell in question.
std::string RecordGridProblemText(const TRecordGridProblem& problem,
                                  const std::vector<TRecordRow>& rows);

// Reads every row, in order, into a new history for the fighter; on success it replaces history.
// A cell without value, with an empty text or with a ';' (which the history file cannot hold)
// is a WrongRecord, except a flag's (Title Bout, Champion Before, Champion After): the grid shows
// it as an unticked box, and it reads false; a result or result type outside the lists is
// InvalidResult(Type). On any problem history is left as it was.
TRecordGridProblem ReadRecordRows(const std::vector<TRecordRow>& rows,
                                  const std::string& fighterName, TRecordHistory& history);

}  // namespace zvk
