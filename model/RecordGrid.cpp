/*
 * Turns fight results into editable grid rows of cell texts and reads edited rows back into a
 * history. A fixed column table gives each column's caption and kind, and RecordRowOf formats one
 * fight into the fifteen cells. ReadRecordRows walks the rows in order and checks each cell as it
 * converts it. It stops at the first bad cell with a TRecordGridProblem, which
 * RecordGridProblemText or the Invalid...Text functions turn into a message. Two word tables map
 * the result and result-type spellings to their numeric codes.
 */
#include "RecordGrid.h"

#include "Errors.h"
#include "Numbers.h"
#include "TextUtils.h"

namespace zvk {

namespace {

struct TColumnInfo {
  const char* Caption;
  TRecordCellKind Kind;
};

// Indexed by TRecordColumn value, so the entries must stay in the enum's order.
constexpr TColumnInfo kColumns[RecordColumnCount] = {
    {"Opponent", TRecordCellKind::Text},
    {"Result", TRecordCellKind::Text},
    {"Method", TRecordCellKind::Text},
    {"Result Desc", TRecordCellKind::Text},
    {"Round", TRecordCellKind::Integer},
    {"Time", TRecordCellKind::Text},
    {"Event", TRecordCellKind::Text},
    {"Ranking Points", TRecordCellKind::Real},
    {"Fight Quality", TRecordCellKind::Real},
    {"Fight Hype", TRecordCellKind::Real},
    {"Title Bout", TRecordCellKind::Boolean},
    {"Champion Before", TRecordCellKind::Boolean},
    {"Champion After", TRecordCellKind::Boolean},
    {"Result Type", TRecordCellKind::Text},
    {"Organization", TRecordCellKind::Text},
};

struct TWord {
  const char* Text;
  int Value;
};

// Several spellings share one code, and the lookup compares upper-cased text, so "win", "Win" and
// "W" all give 1.
constexpr TWord kResults[] = {{"W", 1}, {"WIN", 1}, {"L", 0}, {"LOSE", 0}, {"D", -1}, {"DRAW", -1}};
// TKO shares the knockout code, so a fight read from "TKO" is later shown as "KO" by
// ResultTypeName.
constexpr TWord kResultTypes[] = {{"KO", fkKnockout},           {"TKO", fkKnockout},
                                  {"SUB", fkSubmission},        {"INJ", fkDoctorStoppage},
                                  {"INJURY", fkDoctorStoppage}, {"DISQ", fkDisqualification},
                                  {"DECISSION", fkDecision},    {"DRAW", fkDraw},
                                  {"NC", fkNoContest},          {"REF", fkRefereeStoppage}};

// A linear scan in which the first match wins; value is left untouched when no entry matches.
template <size_t N>
bool FindWord(const TWord (&words)[N], const std::string& text, int& value) {
  const std::string upper = UpperCase(text);
  for (const TWord& w : words)
    if (upper == w.Text) {
      value = w.Value;
      return true;
    }
  return false;
}

}  // namespace

// A column outside 0..RecordColumnCount-1 gives an empty caption instead of reading past the
// table.
const char* RecordColumnCaption(int column) {
  return column >= 0 && column < RecordColumnCount ? kColumns[column].Caption : "";
}

TRecordCellKind RecordColumnKind(int column) {
  return column >= 0 && column < RecordColumnCount ? kColumns[column].Kind : TRecordCellKind::Text;
}

// The opponent is picked relative to fighterName, so the row shows the other side whichever of the
// two is stored as Fighter. FightScore rides outside the cells, so it survives a round trip.
TRecordRow RecordRowOf(const TFightResult& fight, const std::string& fighterName) {
  TRecordRow row;
  auto& c = row.Cells;
  c[rcOpponent] = fight.OpponentOf(fighterName);
  c[rcResult] = fight.ResultLetter();
  c[rcMethod] = fight.Method;
  c[rcResultDesc] = fight.ResultDesc;
  c[rcRound] = IntToStr(fight.Round);
  c[rcTime] = fight.Time;
  c[rcEvent] = fight.Event;
  c[rcRankingPoints] = FloatToStr(fight.RankingPoints);
  c[rcFightQuality] = FloatToStr(fight.FightQuality);
  c[rcFightHype] = FloatToStr(fight.FightHype);
  c[rcTitleBout] = BoolToStr(fight.TitleBout);
  c[rcChampionBefore] = BoolToStr(fight.ChampionBefore);
  c[rcChampionAfter] = BoolToStr(fight.ChampionAfter);
  c[rcResultType] = fight.ResultTypeName();
  c[rcOrganization] = fight.Organization;
  row.FightScore = fight.FightScore;
  return row;
}

std::vector<TRecordRow> RecordRowsOf(const TRecordHistory& history,
                                     const std::string& fighterName) {
  std::vector<TRecordRow> rows;
  rows.reserve(history.Fights.size());
  for (const TFightResult& fight : history.Fights)
    rows.push_back(RecordRowOf(fight, fighterName));
  return rows;
}

bool ParseResult(const std::string& text, int& result) {
  return FindWord(kResults, text, result);
}

bool ParseResultType(const std::string& text, int& type) {
  return FindWord(kResultTypes, text, type);
}

std::string RecordGridProblemText(const TRecordGridProblem& problem,
                                  const std::vector<TRecordRow>& rows) {
  // A problem without a row, which is what a successful read returns, gives no text.
  if (problem.Row < 0) return {};
  std::string text = "Row " + IntToStr(problem.Row + 1);
  // The opponent names the fight, unless his very cell is the one in question.
  if (problem.Column != rcOpponent && static_cast<size_t>(problem.Row) < rows.size()) {
    const auto& opponent = rows[static_cast<size_t>(problem.Row)].Cells[rcOpponent];
    if (opponent && !Trim(*opponent).empty()) text += " (the fight against " + *opponent + ")";
  }
  // For an InvalidResult at row index 0 against Ana, this yields "Row 1 (the fight against Ana),
  // column \"Result\"." The refused word itself is left to InvalidResultText.
  if (problem.Column >= 0 && problem.Column < RecordColumnCount)
    text += std::string(", column \"") + RecordColumnCaption(problem.Column) + "\"";
  if (problem.Kind == TRecordGridProblem::WrongRecord && !problem.Reason.empty())
    text += ": " + problem.Reason;
  return text + ".";
}

std::string InvalidResultText(const std::string& cell) {
  return "The fighter has a invalid record. Valid records are \nWin = W or Win\nLose = L or "
         "Lose\nDraw = D or Draw\nYou wrote " +
         cell + " instead";
}

std::string InvalidResultTypeText(const std::string& cell) {
  return "The fighter has a invalid record. Valid records are \nKO, TKO, SUB, INJ/INJURY, DISQ, "
         "DECISSION, DRAW and NC = W or Win\rYou wrote " +
         cell + " instead";
}

TRecordGridProblem ReadRecordRows(const std::vector<TRecordRow>& rows,
                                  const std::string& fighterName, TRecordHistory& history) {
  TRecordHistory read;
  // A fresh problem for each row, so a Reason or Column from an earlier row never carries over.
  for (size_t r = 0; r < rows.size(); ++r) {
    const TRecordRow& row = rows[r];
    TRecordGridProblem problem;
    problem.Row = static_cast<int>(r);
    // Each cell is checked as it is read, in column order, so the first bad cell decides.
    auto text = [&](int column, std::string& out) {
      problem.Column = column;
      const auto& cell = row.Cells[column];
      if (!cell || Trim(*cell).empty()) {
        problem.Reason = "the cell is empty";
        return false;
      }
      if (cell->find(';') != std::string::npos) {
        problem.Reason = "a history cannot hold a \";\"";
        return false;
      }
      out = *cell;
      return true;
    };
    std::string t;
    // Returns false so it can follow a failed conversion with ||. It quotes t, the text of the
    // cell just read.
    auto refused = [&](const char* wanted) {
      problem.Reason = "'" + t + "' is not " + wanted;
      return false;
    };
    // Conversion is tried only after the cell passed text(), and refused runs only when conversion
    // fails.
    auto integer = [&](int column, int& out) {
      return text(column, t) && (TryStrToInt(t, out) || refused("a whole number"));
    };
    auto real = [&](int column, double& out) {
      return text(column, t) &&
             (TryStrToFloat(t, out) || refused("a number (with a decimal comma, as 12,5)"));
    };
    TFightResult f;
    f.Fighter = fighterName;
    bool ok = text(rcOpponent, f.Opponent);
    // ok is assigned inside the test. A missing result cell leaves ok false and ends as
    // WrongRecord below, while a present but unknown word returns InvalidResult at once with the
    // cell's text.
    if (ok && (ok = text(rcResult, t)) && !ParseResult(t, f.Result)) {
      problem.Kind = TRecordGridProblem::InvalidResult;
      problem.Cell = t;
      return problem;
    }
    ok = ok && text(rcMethod, f.Method) && text(rcResultDesc, f.ResultDesc) &&
         integer(rcRound, f.Round) && text(rcTime, f.Time) && text(rcEvent, f.Event) &&
         real(rcRankingPoints, f.RankingPoints) && real(rcFightQuality, f.FightQuality) &&
         real(rcFightHype, f.FightHype);
    // Once ok is false, break skips the remaining flags so the failing column stays recorded.
    for (auto [column, field] :
         {std::pair{rcTitleBout, &f.TitleBout}, std::pair{rcChampionBefore, &f.ChampionBefore},
          std::pair{rcChampionAfter, &f.ChampionAfter}}) {
      if (!ok) break;
      // The grid shows a box never ticked as unticked: it is false, as it looks.
      if (const auto& cell = row.Cells[column]; !cell || Trim(*cell).empty()) {
        *field = false;
        continue;
      }
      // A non-empty flag still passes text(), so a flag holding ';' is refused like any other
      // cell.
      ok = text(column, t);
      if (ok) {
        try {
          *field = StrToBool(t);
        } catch (const EConvertError&) {
          ok = refused("ticked or not (True or False)");
        }
      }
    }
    // The same pattern as the result: an empty cell is a WrongRecord, and an unknown word is an
    // InvalidResultType.
    if (ok && (ok = text(rcResultType, t)) && !ParseResultType(t, f.ResultType)) {
      problem.Kind = TRecordGridProblem::InvalidResultType;
      problem.Cell = t;
      return problem;
    }
    ok = ok && text(rcOrganization, f.Organization);
    if (!ok) {
      problem.Kind = TRecordGridProblem::WrongRecord;
      return problem;
    }
    // Only Event is trimmed; the other texts are kept exactly as typed.
    f.Event = Trim(f.Event);
    f.FightScore = row.FightScore;
    read.Fights.push_back(f);
  }
  // The lines of the file that never reached the grid go back into it with the rows.
  read.UnreadLines = std::move(history.UnreadLines);
  // What the file held when it was read stays the base of the save.
  read.AsRead = std::move(history.AsRead);
  history = std::move(read);
  // Kind None with Row -1 signals that every row was read.
  return {};
}

}  // namespace zvk
