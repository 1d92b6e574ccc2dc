/*
 * Checks TTraceLog's date texts, its line format, and its two kinds of log. A clock set through
 * SetClock stamps each entry. A Simulator log passes each entry to a sink and empties its own list
 * once the list grows past 1001 lines. An Editor log keeps every line. SaveToFile writes the lines
 * with CRLF ends.
 */
#include "TraceLog.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "TextFile.h"

namespace zvk {
namespace {

// tm_mon counts from 0 and tm_year from 1900, so At(5, 3, 2024, ...) is 5 March 2024.
std::tm At(int day, int month, int year, int hour, int minute, int second) {
  std::tm t{};
  t.tm_mday = day;
  t.tm_mon = month - 1;
  t.tm_year = year - 1900;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

TEST(TraceLogTest, DateTimeTexts) {
  struct Case {
    std::tm time;
    std::string log, fileDate, fileDateTime;
  };
  // The log text is dd/mm/yyyy hh:mm:ss. The file date-time drops the seconds, so 00:00:01 shows
  // as "00-00".
  const Case cases[] = {
      {At(5, 3, 2024, 14, 7, 9), "05/03/2024 14:07:09", "05-03-2024", "05-03-2024 14-07"},
      // At exactly midnight the time is left out of the log text, not of file names.
      {At(31, 12, 1999, 0, 0, 0), "31/12/1999", "31-12-1999", "31-12-1999 00-00"},
      {At(1, 1, 2000, 0, 0, 1), "01/01/2000 00:00:01", "01-01-2000", "01-01-2000 00-00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatLogDateTime(c.time), c.log);
    EXPECT_EQ(FormatFileDate(c.time), c.fileDate);
    EXPECT_EQ(FormatFileDateTime(c.time), c.fileDateTime);
  }
}

TEST(TraceLogTest, LineFormatEscapesNothing) {
  TTraceLog log = TTraceLog::Editor();
  // A fixed clock makes the stamps predictable. Each entry is "<stamp> [<name>] <text>", with
  // brackets and slashes written as they are. An empty text still leaves the space after the
  // bracket.
  log.SetClock([] { return At(5, 3, 2024, 14, 7, 9); });
  log.AddLogEntry("PrepareFight", "");
  log.AddLogEntry("Uncompatible ->", "/root/Fighters/BW/A].txt");
  log.AddLogEntry("a]b", "[x]");
  ASSERT_EQ(log.LogLines.size(), 3u);
  EXPECT_EQ(log.LogLines[0], "05/03/2024 14:07:09 [PrepareFight] ");
  EXPECT_EQ(log.LogLines[1], "05/03/2024 14:07:09 [Uncompatible ->] /root/Fighters/BW/A].txt");
  EXPECT_EQ(log.LogLines[2], "05/03/2024 14:07:09 [a]b] [x]");
}

TEST(TraceLogTest, RealClockStampsEveryLine) {
  TTraceLog log;
  log.AddLogEntry("FormCreate");
  ASSERT_EQ(log.LogLines.size(), 1u);
  // "dd/mm/yyyy" at least, then " [FormCreate] ".
  EXPECT_EQ(log.LogLines[0].substr(2, 1), "/");
  EXPECT_NE(log.LogLines[0].find(" [FormCreate] "), std::string::npos);
}

// The sink sees every entry line, including the one that finds 1001 lines and empties the list
// first.
TEST(TraceLogTest, SimulatorEmptiesAfterThousandLinesButSinkSeesAll) {
  std::vector<std::string> memo;
  TTraceLog log = TTraceLog::Simulator([&](const std::string& line) { memo.push_back(line); });
  for (int i = 1; i <= 1001; ++i)
    log.AddLogEntry("Step", std::to_string(i));
  EXPECT_EQ(log.LogLines.size(), 1001u);
  // The 1002nd line finds 1001 lines, empties the list and becomes its only line.
  log.AddLogEntry("Step", "1002");
  ASSERT_EQ(log.LogLines.size(), 1u);
  EXPECT_NE(log.LogLines[0].find("[Step] 1002"), std::string::npos);
  ASSERT_EQ(memo.size(), 1002u);
  EXPECT_EQ(memo.back(), log.LogLines[0]);
  // Bare error lines go to the list only.
  log.AddLine("Rep Left:0");
  EXPECT_EQ(log.LogLines.back(), "Rep Left:0");
  EXPECT_EQ(memo.size(), 1002u);
}

TEST(TraceLogTest, EditorKeepsEveryLine) {
  TTraceLog log = TTraceLog::Editor();
  // Unlike a Simulator log, 5000 entries stay, and Capped reports false.
  for (int i = 0; i < 5000; ++i)
    log.AddLogEntry("ShowMessage", "text");
  EXPECT_EQ(log.LogLines.size(), 5000u);
  EXPECT_FALSE(log.Capped());
}

TEST(TraceLogTest, SaveToFileWritesEveryLine) {
  test::TempDir dir;
  TTraceLog log;
  // At midnight the stamp is the date alone, as the expected bytes show.
  log.SetClock([] { return At(2, 2, 2022, 0, 0, 0); });
  log.AddLogEntry("btCreateLogClick", "x");
  log.AddLine("Division by zero [EZeroDivide]");
  std::string path = dir.Folder() + "Log/log-Kelmark02-02-2022.txt";
  log.SaveToFile(path);
  EXPECT_EQ(ReadBytes(path),
            "02/02/2022 [btCreateLogClick] x\r\nDivision by zero [EZeroDivide]\r\n");
  // A second save the same day replaces the file.
  log.AddLine("more");
  // The file is rewritten with all three lines, not appended to.
  log.SaveToFile(path);
  EXPECT_EQ(ReadLines(path).size(), 3u);
}

}  // namespace
}  // namespace zvk
