/*
 * Checks the fight record grid: naming and parsing of result codes, and turning a TRecordHistory
 * into rows of optional text cells and back. ReadRecordRows either replaces the history's fights
 * with the parsed rows or reports the first bad row in a TRecordGridProblem and leaves the history
 * as it was. SampleFight supplies one fight with every field set, so a round trip through the grid
 * can be compared line by line with ToLine.
 */
#include "RecordGrid.h"

#include <gtest/gtest.h>

namespace zvk {
namespace {

// Codes 0 to 7 have names; any other code gives an empty name.
TEST(ResultTypeName, NamesEveryStoredCode) {
  const std::pair<int, const char*> cases[] = {
      {0, "KO"},   {1, "SUB"}, {2, "INJURY"}, {3, "DISQ"}, {4, "DECISSION"},
      {5, "DRAW"}, {6, "NC"},  {7, "REF"},    {-1, ""},    {8, ""},
  };
  for (const auto& [type, name] : cases) {
    TFightResult r;
    r.ResultType = type;
    EXPECT_EQ(r.ResultTypeName(), name) << type;
  }
}

// Both the full word and its first letter are accepted in any case and map win to 1, lose to 0 and
// draw to -1. Extra letters or a leading space are refused.
TEST(RecordGridParse, ResultsAndTypesInAnyCase) {
  const std::pair<const char*, int> results[] = {{"win", 1},  {"W", 1},  {"L", 0},
                                                 {"Lose", 0}, {"d", -1}, {"DRAW", -1}};
  for (const auto& [text, value] : results) {
    int v = 99;
    EXPECT_TRUE(ParseResult(text, v)) << text;
    EXPECT_EQ(v, value) << text;
  }
  for (const char* text : {"X", "", "wins", " W"}) {
    int v = 99;
    EXPECT_FALSE(ParseResult(text, v)) << text;
  }
  // "tko" and "KO" both map to code 0, and "Inj" is a short form of injury.
  const std::pair<const char*, int> types[] = {
      {"tko", 0}, {"KO", 0}, {"Inj", 2}, {"injury", 2}, {"Decission", 4}, {"nc", 6}, {"ref", 7}};
  for (const auto& [text, value] : types) {
    int v = 99;
    EXPECT_TRUE(ParseResultType(text, v)) << text;
    EXPECT_EQ(v, value) << text;
  }
  int v = 0;
  // Only the stored spelling "DECISSION" is accepted, so "DECISION" is refused.
  EXPECT_FALSE(ParseResultType("DECISION", v));
}

TFightResult SampleFight() {
  TFightResult f;
  f.Fighter = "Ana Ruiz";
  f.Opponent = "Mia Kent";
  f.Event = "MFL 3";
  f.Organization = "MFL";
  f.Round = 2;
  f.Time = "3:12";
  f.Method = "KO";
  f.FightQuality = 7.25;
  f.FightHype = 3;
  f.FightScore = 41;
  f.TitleBout = true;
  f.ChampionAfter = true;
  f.Result = 1;
  // fkRefereeStoppage shows as "REF" in the grid, and 7.25 is written "7,25".
  f.ResultType = fkRefereeStoppage;
  f.RankingPoints = 12.5;
  f.ResultDesc = "right hook";
  return f;
}

// Rows show the result as W, L or D and flags as "0" or "1"; the second fight checks the draw
// path. Reading the rows back must rebuild both fights exactly, score included.
TEST(RecordGridRows, FillAndReadBackGiveTheSameHistory) {
  TRecordHistory history;
  history.Fights = {SampleFight(), SampleFight()};
  history.Fights[1].Result = -1;
  history.Fights[1].ResultType = fkDraw;
  const auto rows = RecordRowsOf(history, "Ana Ruiz");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(*rows[0].Cells[rcOpponent], "Mia Kent");
  EXPECT_EQ(*rows[0].Cells[rcResult], "W");
  EXPECT_EQ(*rows[0].Cells[rcResultType], "REF");
  EXPECT_EQ(*rows[0].Cells[rcFightQuality], "7,25");
  EXPECT_EQ(*rows[0].Cells[rcChampionBefore], "0");

  TRecordHistory read;
  EXPECT_EQ(ReadRecordRows(rows, "Ana Ruiz", read).Kind, TRecordGridProblem::None);
  ASSERT_EQ(read.Count(), 2);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(read.Fights[i].ToLine(), history.Fights[i].ToLine()) << i;  // score kept too
}

// Reading the grid replaces the fights but keeps UnreadLines, so lines that never parsed are still
// written when the history is saved.
TEST(RecordGridRows, HistoryLinesThatNeverReachedTheGridStayForTheSave) {
  TRecordHistory history;
  history.Fights = {SampleFight()};
  history.UnreadLines.push_back({"h.txt", 2, 1, "Half;a;line", "holds 3 of the 17 fields"});
  const auto rows = RecordRowsOf(history, "Ana Ruiz");
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(ReadRecordRows(rows, "Ana Ruiz", history).Kind, TRecordGridProblem::None);
  ASSERT_EQ(history.UnreadLines.size(), 1u);
  EXPECT_EQ(history.UnreadLines[0].Text, "Half;a;line");
}

// Each case copies the good row and breaks one cell in the copy at index 1, so the problem must
// name row 1 and the history must still hold its single fight. Cell text is checked only for
// invalid results and result types.
TEST(RecordGridRows, BadCellsAreRefusedAndLeaveTheHistory) {
  struct Case {
    const char* what;
    int column;
    std::optional<std::string> text;
    TRecordGridProblem::TKind kind;
  };
  const Case cases[] = {
      {"never filled", rcMethod, std::nullopt, TRecordGridProblem::WrongRecord},
      {"empty text", rcTime, std::string(), TRecordGridProblem::WrongRecord},
      {"blank text", rcOrganization, std::string("  "), TRecordGridProblem::WrongRecord},
      {"semicolon", rcOpponent, std::string("A;B"), TRecordGridProblem::WrongRecord},
      {"round not a number", rcRound, std::string("two"), TRecordGridProblem::WrongRecord},
      {"real with a point", rcRankingPoints, std::string("1.5"), TRecordGridProblem::WrongRecord},
      {"bad boolean", rcTitleBout, std::string("yes"), TRecordGridProblem::WrongRecord},
      {"empty result", rcResult, std::string(), TRecordGridProblem::WrongRecord},
      {"bad result", rcResult, std::string("X"), TRecordGridProblem::InvalidResult},
      {"bad type", rcResultType, std::string("DECISION"), TRecordGridProblem::InvalidResultType},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TRecordHistory history;
    history.Fights = {SampleFight()};
    auto rows = RecordRowsOf(history, "Ana Ruiz");
    rows.push_back(rows[0]);
    rows[1].Cells[c.column] = c.text;
    const TRecordGridProblem problem = ReadRecordRows(rows, "Ana Ruiz", history);
    EXPECT_EQ(problem.Kind, c.kind);
    EXPECT_EQ(problem.Row, 1);
    ASSERT_EQ(history.Count(), 1);  // untouched
    if (c.kind != TRecordGridProblem::WrongRecord) {
      EXPECT_EQ(problem.Cell, *c.text);
    }
  }
}

// Event text is trimmed, and the fighter's name comes from the argument rather than the row; "-1"
// reads as a ticked flag.
TEST(RecordGridRows, EventIsTrimmedAndTheFighterNamedFromTheForm) {
  TRecordRow row = RecordRowOf(SampleFight(), "Ana Ruiz");
  row.Cells[rcEvent] = "  MFL 9 ";
  row.Cells[rcChampionBefore] = "0";
  row.Cells[rcChampionAfter] = "-1";
  TRecordHistory h;
  ASSERT_EQ(ReadRecordRows({row}, "Ana Ruiz Jr", h).Kind, TRecordGridProblem::None);
  EXPECT_EQ(h.Fights[0].Event, "MFL 9");
  EXPECT_EQ(h.Fights[0].Fighter, "Ana Ruiz Jr");
  EXPECT_FALSE(h.Fights[0].ChampionBefore);
  EXPECT_TRUE(h.Fights[0].ChampionAfter);
}

// A flag never ticked shows as an unticked box: it reads false, never "the cell is empty".
TEST(RecordGridRows, AFlagNeverTickedReadsFalse) {
  // A flag cell that is missing or empty reads false, and the row is still accepted.
  TRecordRow row = RecordRowOf(SampleFight(), "Ana Ruiz");
  row.Cells[rcTitleBout] = std::nullopt;
  row.Cells[rcChampionBefore] = std::string();
  row.Cells[rcChampionAfter] = std::nullopt;
  TRecordHistory h;
  ASSERT_EQ(ReadRecordRows({row}, "Ana Ruiz", h).Kind, TRecordGridProblem::None);
  EXPECT_FALSE(h.Fights[0].TitleBout);
  EXPECT_FALSE(h.Fights[0].ChampionBefore);
  EXPECT_FALSE(h.Fights[0].ChampionAfter);
}

// The message lists the accepted spellings and ends with the text that was typed.
TEST(RecordGridRows, InvalidBoxTextsNameTheCell) {
  EXPECT_EQ(InvalidResultText("X"),
            "The fighter has a invalid record. Valid records are \nWin = W or Win\nLose = L or "
            "Lose\nDraw = D or Draw\nYou wrote X instead");
  EXPECT_NE(InvalidResultTypeText("DECISION").find("You wrote DECISION instead"),
            std::string::npos);
}

}  // namespace
}  // namespace zvk
