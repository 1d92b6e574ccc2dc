#include "RecordHistory.h"

#include <gtest/gtest.h>

#include "Errors.h"
#include "Numbers.h"
#include "Paths.h"
#include "TempDir.h"
#include "TextFile.h"

namespace zvk {
namespace {

const char* const kExampleLine =
    "Fighter A;Fighter B;Some Event;Some Org;2;3:41;TKO;123,5;4;-1;0;-1;1;0;12,75;Punches;210";

TFightResult Fight(int result, int resultType = 4, bool title = false, bool before = false,
                   bool after = false) {
  TFightResult f;
  f.Fighter = "Me";
  f.Opponent = "You";
  f.Event = "Event";
  f.Organization = "Org";
  f.Time = "5:00";
  f.Method = "Decision";
  f.ResultDesc = "Unanimous";
  f.Result = result;
  f.ResultType = resultType;
  f.TitleBout = title;
  f.ChampionBefore = before;
  f.ChampionAfter = after;
  return f;
}

TRecordHistory HistoryOf(const std::string& results) {
  TRecordHistory h;
  for (char c : results)
    h.Fights.push_back(Fight(c == 'W' ? 1 : c == 'L' ? 0 : -1));
  return h;
}

TEST(FightResult, ReadsEveryFieldOfAHistoryLineAndWritesItBack) {
  TFightResult f;
  f.FromLine(kExampleLine);
  EXPECT_EQ(f.Fighter, "Fighter A");
  EXPECT_EQ(f.Opponent, "Fighter B");
  EXPECT_EQ(f.Event, "Some Event");
  EXPECT_EQ(f.Organization, "Some Org");
  EXPECT_EQ(f.Round, 2);
  EXPECT_EQ(f.Time, "3:41");
  EXPECT_EQ(f.Method, "TKO");
  EXPECT_DOUBLE_EQ(f.FightQuality, 123.5);
  EXPECT_DOUBLE_EQ(f.FightHype, 4);
  EXPECT_TRUE(f.TitleBout);
  EXPECT_FALSE(f.ChampionBefore);
  EXPECT_TRUE(f.ChampionAfter);
  EXPECT_EQ(f.Result, 1);
  EXPECT_EQ(f.ResultType, 0);
  EXPECT_DOUBLE_EQ(f.RankingPoints, 12.75);
  EXPECT_EQ(f.ResultDesc, "Punches");
  EXPECT_EQ(f.FightScore, 210);
  EXPECT_EQ(f.ToLine(), kExampleLine);
}

TEST(FightResult, TokensBeyondTheSeventeenthAreIgnored) {
  TFightResult f;
  f.FromLine(std::string(kExampleLine) + ";surplus;more");
  EXPECT_EQ(f.FightScore, 210);
}

// Every text the writer puts out must read back: empty texts become "Unknown" and ';' becomes
// ',', or the splitter would shift the later fields.
TEST(FightResult, WriterKeepsEveryLineReadable) {
  TFightResult f = Fight(1);
  f.Organization = "";
  f.Method = "";
  f.Event = "Night;One";
  const std::string line = f.ToLine();
  EXPECT_EQ(f.Organization, "Unknown");  // the record keeps the organization it was given
  TFightResult back;
  back.FromLine(line);
  EXPECT_EQ(back.Organization, "Unknown");
  EXPECT_EQ(back.Method, "Unknown");
  EXPECT_EQ(back.Event, "Night,One");
  EXPECT_EQ(back.ResultDesc, "Unanimous");
}

// A quality that reads but lies within rounding of the largest double: written with 15 digits it
// would round past it and no longer read, and the fighter would drop out of the pools.
TEST(FightResult, ARealAtTheTopOfTheRangeIsWrittenSoThatItReadsBack) {
  test::TempDir dir;
  const std::string path = dir.File("A.txt");
  WriteBytes(path, "A;B;E;O;1;1:00;KO;1,7976931348623157e308;0;0;0;0;1;0;0;D;0\r\n");
  TRecordHistory history;
  history.LoadFromFile(path);
  history.SaveToFile(path);
  TRecordHistory back;
  ASSERT_NO_THROW(back.LoadFromFile(path));
  ASSERT_EQ(back.Fights.size(), 1u);
  EXPECT_EQ(back.Fights[0].FightQuality, kLargestWrittenReal);
}

TEST(FightResult, LettersOpponentAndDescription) {
  const std::pair<int, const char*> letters[] = {{1, "W"}, {0, "L"}, {-1, "D"}, {2, ""}};
  for (auto [result, letter] : letters) {
    TFightResult f;
    f.Result = result;
    EXPECT_EQ(f.ResultLetter(), letter) << result;
  }
  TFightResult f;
  f.FromLine(kExampleLine);
  EXPECT_EQ(f.OpponentOf("Fighter A"), "Fighter B");
  EXPECT_EQ(f.OpponentOf("Fighter B"), "Fighter A");
  EXPECT_EQ(f.Description(),
            "W  vs Fighter B. Event: Some Event (Some Org) 3:41 (Round 2) TKO (Punches)");
}

TEST(FightResult, MalformedLinesRaise) {
  TFightResult f;
  EXPECT_THROW(f.FromLine(""), EListError);
  // An empty text field vanishes in the splitter, leaving sixteen tokens.
  EXPECT_THROW(f.FromLine("A;B;Ev;Org;2;3:41;;123,5;4;-1;0;-1;1;0;12,75;Punches;210"), EListError);
  EXPECT_THROW(f.FromLine("A;B;Ev;Org;2;3:41;TKO;123.5;4;-1;0;-1;1;0;12,75;Punches;210"),
               EConvertError);
}

TEST(RecordHistory, Streaks) {
  struct Case {
    const char* results;
    int longest;
    int current;
  };
  const Case cases[] = {
      {"", 0, 0},      {"WWLWWW", 3, 3}, {"LL", 0, -2}, {"WD", 1, 0},
      {"WWWLW", 3, 1}, {"WLL", 1, -2},   {"DDD", 0, 0}, {"LWWWWL", 4, -1},
  };
  for (const Case& c : cases) {
    const TRecordHistory h = HistoryOf(c.results);
    EXPECT_EQ(h.LongestWinStreak(), c.longest) << c.results;
    EXPECT_EQ(h.CurrentStreak(), c.current) << c.results;
  }
}

TEST(RecordHistory, Counts) {
  TRecordHistory h;
  h.Fights = {Fight(1, 0),
              Fight(1, 1),
              Fight(1, 4, true, false, true),
              Fight(1, 0, true, true, true),
              Fight(0, 0, true, true, false),
              Fight(0, 1),
              Fight(0, 4),
              Fight(-1, 5)};
  h.Fights[0].RankingPoints = 10.5;
  h.Fights[4].RankingPoints = -3.25;
  h.Fights[0].FightScore = 100;
  h.Fights[1].FightScore = 33;
  h.Fights[7].Organization = "org";  // differs only in letter case
  EXPECT_EQ(h.Count(), 8);
  EXPECT_EQ(h.Wins(), 4);
  EXPECT_EQ(h.Losses(), 3);
  EXPECT_EQ(h.Draws(), 1);
  EXPECT_EQ(h.WinsByKO(), 2);
  EXPECT_EQ(h.WinsBySub(), 1);
  EXPECT_EQ(h.LossesByKO(), 1);
  EXPECT_EQ(h.LossesBySub(), 1);
  EXPECT_EQ(h.TitleFights(), 3);
  EXPECT_EQ(h.TitleDefenses(), 1);
  EXPECT_DOUBLE_EQ(h.TotalRankingPoints(), 7.25);
  EXPECT_EQ(h.TotalFightScore(), 133);
  EXPECT_DOUBLE_EQ(h.AverageFightScore(), 133.0 / 8);
  EXPECT_EQ(h.FightsInOrganization("Org"), 7);
  EXPECT_EQ(h.FightsInOrganization("org"), 1);
  EXPECT_EQ(h.RecordText(), "4 - 3 - 1");
}

TEST(RecordHistory, KnockoutsCountTheRefereesStoppages) {
  // The simulator stores a referee's stoppage after strikes as result type 7: "By (T)KO".
  TRecordHistory h;
  h.Fights = {Fight(0, 7), Fight(0, 7), Fight(1, 7), Fight(1, 0), Fight(1, 2), Fight(0, 4)};
  EXPECT_EQ(h.WinsByKO(), 2);
  EXPECT_EQ(h.LossesByKO(), 2);
  EXPECT_EQ(h.WinsBySub(), 0);
}

TEST(RecordHistory, EmptyHistory) {
  const TRecordHistory h;
  EXPECT_EQ(h.AverageFightScore(), 0);
  EXPECT_EQ(h.RecordText(), "0 - 0 - 0");
  EXPECT_EQ(h.TotalRankingPoints(), 0);
}

TEST(RecordHistory, SavedHistoryReadsBackUnchanged) {
  test::TempDir dir;
  TRecordHistory h;
  h.Fights = {Fight(1, 0, true, false, true), Fight(0, 1), Fight(-1, 5)};
  h.Fights[0].FightQuality = 87.125;  // written with two decimals
  h.Fights[1].RankingPoints = -4.5;
  h.Fights[2].FightHype = 3;
  h.SaveToFile(dir.File("Me.txt"));
  TRecordHistory back;
  back.LoadFromFile(dir.File("Me.txt"));
  ASSERT_EQ(back.Count(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(back.Fights[i].ToLine(), h.Fights[i].ToLine()) << i;
  EXPECT_DOUBLE_EQ(back.Fights[0].FightQuality, 87.13);
  EXPECT_DOUBLE_EQ(back.Fights[1].RankingPoints, -4.5);
}

TEST(RecordHistory, LoadingAppendsAndAMissingFileChangesNothing) {
  test::TempDir dir;
  WriteLines(dir.File("h.txt"), {kExampleLine, kExampleLine});
  TRecordHistory h;
  h.LoadFromFile(dir.File("missing.txt"));
  EXPECT_EQ(h.Count(), 0);
  h.LoadFromFile(dir.File("h.txt"));
  h.LoadFromFile(dir.File("h.txt"));
  EXPECT_EQ(h.Count(), 4);
  EXPECT_EQ(h.Wins(), 4);
}

TEST(RecordHistory, LinesThatDoNotReadAreKeptAndSavedBackInTheirPlaces) {
  test::TempDir dir;
  struct Case {
    const char* bad;
    const char* problem;
  };
  const Case cases[] = {
      {"A;B;Ev;Org;2;3:41;TKO;123.5;4;-1;0;-1;1;0;12,75;Punches;210",  // a real with a point
       "'123.5' is not a valid floating point value"},
      {"A;B;Ev;Org", "holds 4 of the 17 fields of a fight"},
      {"", "holds 0 of the 17 fields of a fight"},
      {"A;B;Ev;Org;2;3:41;;123,5;4;-1;0;-1;1;0;12,75;Punches;210",  // an empty field vanishes
       "holds 16 of the 17 fields of a fight"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bad);
    const std::string path = dir.File("h.txt");
    const TStrings lines = {kExampleLine, c.bad, kExampleLine, c.bad};
    WriteLines(path, lines);
    TRecordHistory h;
    ASSERT_NO_THROW(h.LoadFromFile(path));
    ASSERT_EQ(h.Count(), 2);
    EXPECT_EQ(h.Wins(), 2);
    ASSERT_EQ(h.UnreadLines.size(), 2u);
    EXPECT_EQ(h.UnreadLines[1].LineNumber, 4);
    EXPECT_EQ(h.UnreadLines[1].FightsBefore, 2u);
    EXPECT_EQ(h.UnreadLines[0].Text, c.bad);
    EXPECT_EQ(h.UnreadProblems()[0], "\"" + ShownPath(path) + "\", line 2: " + c.problem);

    // A fight added at the end (the simulator's save) leaves every line of the user's file.
    h.SaveToFile(path);
    EXPECT_EQ(ReadLines(path), lines);
    h.Fights.push_back(h.Fights[0]);
    h.SaveToFile(path);
    TStrings expected = lines;
    expected.push_back(kExampleLine);
    EXPECT_EQ(ReadLines(path), expected);
    // Fights removed (the editor's grid) leave the unread lines at the end.
    h.Fights.clear();
    h.SaveToFile(path);
    EXPECT_EQ(ReadLines(path), (TStrings{c.bad, c.bad}));
  }
}

}  // namespace
}  // namespace zvk

namespace zvk {
namespace {

// Two writers of one history: the simulator appends each fight's result, the fighter editor edits
// an older fight; whichever saves second keeps the other's lines.
TEST(RecordHistoryShared, TheSimulatorsResultsAndTheEditorsEditBothSurvive) {
  test::TempDir dir;
  const std::string path = dir.File("Records/Me.txt");
  TRecordHistory first = HistoryOf("WL");
  first.SaveToFile(path);

  TRecordHistory editor, simulator;
  editor.LoadFromFile(path);
  simulator.LoadFromFile(path);
  simulator.Fights.push_back(Fight(1));
  simulator.Fights.back().Event = "Fought Today";
  EXPECT_TRUE(simulator.SaveShared(path, {}).Saved);

  editor.Fights[0].Event = "Renamed In The Editor";
  const TSharedSaveResult saved = editor.SaveShared(path, {});
  EXPECT_TRUE(saved.Merged);
  TRecordHistory read;
  read.LoadFromFile(path);
  ASSERT_EQ(read.Count(), 3);
  EXPECT_EQ(read.Fights[0].Event, "Renamed In The Editor");
  EXPECT_EQ(read.Fights[2].Event, "Fought Today");
  // The editor's history holds the simulator's fight now, as its grid shows it.
  ASSERT_EQ(editor.Count(), 3);
  EXPECT_EQ(editor.Fights[2].Event, "Fought Today");

  // The simulator's next result keeps the editor's edit: it merges against what it wrote.
  simulator.Fights.push_back(Fight(0));
  simulator.SaveShared(path, {});
  read.Clear();
  read.LoadFromFile(path);
  ASSERT_EQ(read.Count(), 4);
  EXPECT_EQ(read.Fights[0].Event, "Renamed In The Editor");
  EXPECT_EQ(read.Fights[3].Result, 0);
}

TEST(RecordHistoryShared, AFightBothChangedIsAskedAndNothingIsWrittenUnasked) {
  test::TempDir dir;
  const std::string path = dir.File("Me.txt");
  HistoryOf("WL").SaveToFile(path);
  TRecordHistory editor, other;
  editor.LoadFromFile(path);
  other.LoadFromFile(path);
  other.Fights[1].Event = "Theirs";
  other.SaveShared(path, {});

  editor.Fights[1].Event = "Mine";
  EXPECT_THROW(editor.SaveShared(path, {}), EFileError);
  TRecordHistory read;
  read.LoadFromFile(path);
  EXPECT_EQ(read.Fights[1].Event, "Theirs");

  int asked = 0;
  const auto keepMine = [&asked](const std::vector<TFileConflicts>&) {
    ++asked;
    return TMergeChoice::KeepMine;
  };
  EXPECT_TRUE(editor.SaveShared(path, keepMine).Saved);
  EXPECT_EQ(asked, 1);
  read.Clear();
  read.LoadFromFile(path);
  EXPECT_EQ(read.Fights[1].Event, "Mine");
}

// A history written back as it was read is the same bytes: otherwise every save of the editor would
// look like a change of every fight, and the simulator's results would be asked about.
TEST(RecordHistoryShared, EveryBundledHistoryIsWrittenBackAsItWasRead) {
  const std::string records = AsFolder(ZVK_DATA_ROOT) + "Records/";
  for (const std::string& file : ListFolder(records, "txt")) {
    SCOPED_TRACE(file);
    TRecordHistory history;
    history.LoadFromFile(records + file);
    EXPECT_EQ(JoinLines(history.ToLines()), history.AsRead.Bytes);
  }
}

}  // namespace
}  // namespace zvk
