/*
 * Tests how a TFighter reads and writes its 63-line text file and the fight history kept in a
 * separate records folder. Each test writes lines into a temporary folder with Write, then calls
 * LoadFromFile, SaveToFolder or SaveHistory and checks the fields, the exception message or the
 * bytes on disk. The fixture's scope makes dice_ the random source for the whole test, and dice_
 * answers 0 to every draw, so the preparation rolled at the end of a load is fixed. In the file,
 * numbers use a decimal comma and flags are -1 for true and 0 for false, as the sample lines and
 * the checks show.
 */
#include <gtest/gtest.h>

#include "Errors.h"
#include "Fighter.h"
#include "Paths.h"
#include "RandomSource.h"
#include "ScriptedRandom.h"
#include "TempDir.h"
#include "TextFile.h"

namespace zvk {
namespace {

// A full 63-line fighter file whose values differ from a new fighter's wherever they can.
TStrings SampleLines() {
  // Element i of the vector is line i + 1 of the file, so the index comments here are the 0-based
  // positions that later tests use with lines[...].
  return {
      "2",                    // 0 HeaderNumber
      "Ana Sample",           // 1 Name
      "The Test",             // 2 Nickname
      "5",          "9",      // 3, 4 height
      "155,5",                // 5 Weight
      "Brazil",               // 6 Country
      "1990",       "12345",  // 7, 8
      "11",         "12,25", "13",    "14", "15", "16",
      "17",         "11,5",  "9",  // 9..17 Strength..Takedowns
      "8",          "7",     "6",     "5",  "4",  "3",
      "2",          "1",     "18,75",                   // 18..26 GnP..TDDef
      "40",         "30",    "20",    "10",             // 27..30 standing strategy
      "25",         "25",    "25",    "25",             // 31..34 clinch strategy
      "11",         "22",    "33",    "4",  "30",       // 35..39 GnP Sub Pos StandUp LnP
      "1",          "2",     "3",     "4",              // 40..43 fancy, dirty
      "-1",         "0",     "-1",    "0",              // 44..47 elbows..knees
      "3",          "2",                                // 48, 49 style, tactic
      "-1",                                             // 50 WearsGi
      "Team Alpha",                                     // 51 TeamName
      "2",                                              // 52 WeightClass
      "-1",                                             // 53 PullsGuard
      "0",                                              // 54 Retired
      "13,25",                                          // 55 ClinchGrappling
      "0",          "-1",    "-1",    "0",  "-1", "0",  // 56..61 techniques
      "3",                                              // 62 CareerStatus
  };
}

// Members are built in declaration order: dice_ first, then scope_, which refers to it, then the
// temporary folder.
class FighterFile : public testing::Test {
 protected:
  // Every draw answers 0, which is why the tests can expect one fixed Preparation value, such as
  // 60 for career status 3.
  FighterFile() : scope_(dice_) { dice_.ThenAlways(0); }

  // The default name matches the file SaveToFolder would write for the sample fighter: "Ana
  // Sample" gives "Ana Sample.txt".
  std::string Write(const TStrings& lines, const std::string& name = "Ana Sample.txt") {
    const std::string path = dir_.File("fighters/" + name);
    WriteLines(path, lines);
    return path;
  }
  // The trailing slash lets callers append a file name directly, as in Records() + "Ana
  // Sample.txt".
  std::string Records() const { return dir_.File("records/"); }

  test::ScriptedRandom dice_;
  TRandomScope scope_;
  test::TempDir dir_;
};

TEST_F(FighterFile, ReadsEveryLineOfAFullFile) {
  TFighter f;
  const std::string path = Write(SampleLines());
  f.LoadFromFile(path, Records());
  EXPECT_EQ(f.FileName, path);
  EXPECT_EQ(f.HeaderNumber, 2);
  EXPECT_EQ(f.Name, "Ana Sample");
  EXPECT_EQ(f.Nickname, "The Test");
  EXPECT_EQ(f.HeightFeet, 5);
  EXPECT_EQ(f.HeightInches, 9);
  EXPECT_DOUBLE_EQ(f.Weight, 155.5);
  EXPECT_EQ(f.Country, "Brazil");
  EXPECT_EQ(f.BirthYear, 1990);
  EXPECT_EQ(f.SherdogId, 12345);
  EXPECT_DOUBLE_EQ(f.Strength, 11);
  EXPECT_DOUBLE_EQ(f.Agility, 12.25);
  EXPECT_DOUBLE_EQ(f.ClinchStriking, 11.5);
  EXPECT_DOUBLE_EQ(f.Takedowns, 9);
  EXPECT_DOUBLE_EQ(f.GnP, 8);
  EXPECT_DOUBLE_EQ(f.TDDef, 18.75);
  EXPECT_DOUBLE_EQ(f.ClinchGrappling, 13.25);
  EXPECT_EQ(f.Strategy.Punching, 40);
  EXPECT_EQ(f.Strategy.Clinching, 10);
  EXPECT_EQ(f.Strategy.AvoidClinch, 25);
  // The ground lines run GnP, Sub, Positioning, StandUp, LnP.
  EXPECT_EQ(f.Strategy.GnP, 11);
  EXPECT_EQ(f.Strategy.Sub, 22);
  EXPECT_EQ(f.Strategy.Positioning, 33);
  EXPECT_EQ(f.Strategy.StandUp, 4);
  EXPECT_EQ(f.Strategy.LnP, 30);
  EXPECT_EQ(f.FancyPunches, 1);
  EXPECT_EQ(f.FancyKicks, 2);
  EXPECT_EQ(f.FancySubs, 3);
  EXPECT_EQ(f.DirtyFighting, 4);
  EXPECT_TRUE(f.UsesElbows);
  EXPECT_FALSE(f.UsesStomps);
  EXPECT_TRUE(f.UsesSoccerKicks);
  EXPECT_FALSE(f.UsesKnees);
  EXPECT_EQ(f.FightingStyle, 3);
  EXPECT_EQ(f.Tactical, 2);
  EXPECT_TRUE(f.WearsGi);
  EXPECT_EQ(f.TeamName, "Team Alpha");
  EXPECT_EQ(f.WeightClass, 2);
  EXPECT_TRUE(f.PullsGuard);
  EXPECT_FALSE(f.Retired);
  // Line 56 is ThaiClinch, 57 DirtyBoxing.
  EXPECT_FALSE(f.ThaiClinch);
  EXPECT_TRUE(f.DirtyBoxing);
  EXPECT_TRUE(f.JudoTD);
  EXPECT_FALSE(f.WrestlingTD);
  EXPECT_TRUE(f.EasySubs);
  EXPECT_FALSE(f.TechSubs);
  EXPECT_EQ(f.CareerStatus, 3);
  // After the lines: preparation rolled (status 3 with every draw 0), pools filled.
  EXPECT_EQ(f.Preparation, 60);
  // The two pools follow Preparation: 60 * 15 * 5 / 100 gives a Health of 45, and 60 * 13 * 5 /
  // 100 gives a Stamina of 39.
  EXPECT_DOUBLE_EQ(f.Health, 60 * 15 * 5 / 100.0);
  EXPECT_DOUBLE_EQ(f.Stamina, 60 * 13 * 5 / 100.0);
}

// Older files are shorter; the lines they lack leave the fighter's values as they were.
TEST_F(FighterFile, AcceptsOlderLengthsAndIgnoresSurplusLines) {
  struct Case {
    size_t lines;
    bool retired;
    double clinchGrappling;
    bool thaiClinch;
    int careerStatus;
  };
  const Case cases[] = {
      {54, true, 11.5, true, 2},    // ends after PullsGuard: grappling copies striking
      {55, false, 11.5, true, 2},   // adds Retired
      {56, false, 13.25, true, 2},  // adds ClinchGrappling
      {60, false, 13.25, true, 2},  // lines 56..59 ignored until the file is complete
      {62, false, 13.25, true, 2},  {63, false, 13.25, false, 3},
      {64, false, 13.25, false, 3},  // line 63 ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << " lines");
    TStrings lines = SampleLines();
    // Shorter cases drop the tail. The 64-line case adds index 63 as text that does not convert,
    // which proves that line is never parsed.
    lines.resize(c.lines, "not a number");
    const std::string path = Write(lines);
    TFighter f;
    // Values a shorter file must not touch.
    f.Retired = true;
    f.ThaiClinch = true;
    f.ClinchGrappling = 99;
    f.LoadFromFile(path, Records());
    EXPECT_EQ(f.Retired, c.retired);
    EXPECT_DOUBLE_EQ(f.ClinchGrappling, c.clinchGrappling);
    EXPECT_EQ(f.ThaiClinch, c.thaiClinch);
    EXPECT_EQ(f.CareerStatus, c.careerStatus);
    EXPECT_TRUE(f.PullsGuard);
    EXPECT_EQ(f.WeightClass, 2);
    EXPECT_EQ(f.TeamName, "Team Alpha");
  }
}

TEST_F(FighterFile, FileTooShortFailsOnLine53AfterReadingLinesUpTo50) {
  TStrings lines = SampleLines();
  lines.resize(53);
  const std::string path = Write(lines);
  TFighter f;
  try {
    f.LoadFromFile(path, Records());
    FAIL() << "a 53-line file must not load";
  } catch (const EListError& e) {
    // A file that is too short throws EListError, not EConvertError, and the message names the
    // first missing line.
    EXPECT_EQ(std::string(e.what()),
              "\"" + path + "\" ends after line 53; line 54 should hold True or False.");
  }
  // FileName is set even though the load fails.
  EXPECT_EQ(f.FileName, path);
  EXPECT_EQ(f.Name, "Ana Sample");
  EXPECT_TRUE(f.WearsGi);     // line 50
  EXPECT_EQ(f.TeamName, "");  // line 51 comes after 53
  EXPECT_EQ(f.WeightClass, 0);
}

TEST_F(FighterFile, LineThatDoesNotConvertFailsThere) {
  struct Case {
    int line;
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {3, "", "line 4 should hold a whole number, not ''."},
      {5, "155.5", "line 6 should hold a number (with a decimal comma, as 12,5), not '155.5'."},
      {44, "yes", "line 45 should hold True or False, not 'yes'."},
      {62, "2,0", "line 63 should hold a whole number, not '2,0'."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TStrings lines = SampleLines();
    lines[c.line] = c.text;
    const std::string path = Write(lines);
    TFighter f;
    try {
      f.LoadFromFile(path, Records());
      ADD_FAILURE() << "line " << c.line << " must not convert";
    } catch (const EConvertError& e) {
      // The message names the file, the line (counted from 1) and what it should hold.
      EXPECT_EQ(e.what(), "\"" + path + "\", " + c.message);
    }
    // The failing line stops the load, but the lines before it stay read into the fighter.
    EXPECT_EQ(f.Name, "Ana Sample");  // earlier lines have been read
  }
}

// A file that does not exist throws nothing and leaves every field, FileName included, as it was.
TEST_F(FighterFile, MissingFileChangesNothing) {
  TFighter f;
  f.Name = "Kept";
  f.FileName = "before.txt";
  f.LoadFromFile(dir_.File("fighters/nobody.txt"), Records());
  EXPECT_EQ(f.Name, "Kept");
  EXPECT_EQ(f.FileName, "before.txt");
  // No draw was taken, so preparation is rolled only after a file has been read.
  EXPECT_EQ(dice_.Draws(), 0);
}

// Weight is written with one decimal (170.26 gives 170,3). Attributes get at most two decimals
// with trailing zeros dropped: 12.5 gives 12,5, 15 gives 15, 10.004 gives 10 and 7.125 gives 7,13.
TEST_F(FighterFile, WritesNumbersInTheFileForms) {
  TFighter f;
  f.Name = "Writer";
  f.Weight = 170.26;
  f.Strength = 12.5;
  f.Agility = 15;
  f.Conditioning = 10.004;
  f.ClinchGrappling = 7.125;
  f.UsesKnees = true;
  f.Strategy.GnP = 11;
  f.Strategy.LnP = 39;
  // The file is named after the fighter, so "Writer" gives Writer.txt in the given folder.
  f.SaveToFolder(dir_.Folder());
  const std::string bytes = ReadBytes(dir_.File("Writer.txt"));
  const TStrings lines = SplitLines(bytes);
  ASSERT_EQ(lines.size(), 63u);
  // Lines end in CR LF, and a new fighter's HeaderNumber is written as 0.
  EXPECT_EQ(bytes.substr(0, 3), "0\r\n");
  EXPECT_EQ(lines[5], "170,3");
  EXPECT_EQ(lines[9], "12,5");
  EXPECT_EQ(lines[10], "15");
  EXPECT_EQ(lines[11], "10");
  EXPECT_EQ(lines[35], "11");
  EXPECT_EQ(lines[39], "39");
  EXPECT_EQ(lines[47], "-1");
  EXPECT_EQ(lines[55], "7,13");
  // A new fighter's CareerStatus is written as 2.
  EXPECT_EQ(lines[62], "2");
}

TEST_F(FighterFile, SavedFighterReadsBackUnchanged) {
  TFighter f;
  f.LoadFromFile(Write(SampleLines()), Records());
  // The out folder does not exist beforehand, so saving creates it.
  f.SaveToFolder(dir_.File("out"));
  // Saving a loaded file gives back its 63 lines exactly, comma forms and -1 flags included.
  EXPECT_EQ(ReadLines(dir_.File("out/Ana Sample.txt")), SampleLines());
  TFighter back;
  back.LoadFromFile(dir_.File("out/Ana Sample.txt"), Records());
  // A second load of the saved file gives the same field values as the first.
  EXPECT_EQ(back.ToLines(), f.ToLines());
}

TEST_F(FighterFile, NameThatCannotBeAFileNameWritesNothing) {
  // An empty name, "..", a parent step and a backslash each throw EFileError from both
  // SaveToFolder and SaveHistory.
  for (const char* name : {"", "..", "../escape", "a\\b"}) {
    TFighter f;
    f.Name = name;
    EXPECT_THROW(f.SaveToFolder(dir_.File("out")), EFileError) << name;
    EXPECT_THROW(f.SaveHistory(dir_.File("out")), EFileError) << name;
  }
  // Nothing is created before the throw: neither the out folder nor a file outside it.
  EXPECT_FALSE(DirectoryExists(dir_.File("out")));
  EXPECT_FALSE(FileExists(dir_.File("escape.txt")));
}

// A history record is one line of semicolon-separated fields, with decimals in the comma form.
const char* const kFightLine =
    "Ana Sample;Bea Other;Night;Org;3;5:00;Decision;80;2;0;0;0;1;4;5,5;Unanimous;150";

// The history file in the records folder has the fighter's name plus .txt, and each line is one
// fight.
TEST_F(FighterFile, ReadsTheHistoryFromTheRecordsFolder) {
  WriteLines(Records() + "Ana Sample.txt", {kFightLine, kFightLine});
  const std::string path = Write(SampleLines());
  // However the folder is spelled, the history is found and written at the same file.
  const std::string records = dir_.File("records");
  for (const std::string& folder : {records, records + "/", records + "\\"}) {
    SCOPED_TRACE(folder);
    TFighter f;
    f.LoadFromFile(path, folder);
    EXPECT_EQ(f.History.Count(), 2);
    EXPECT_EQ(f.History.Wins(), 2);
    // Both fights are wins, and together they add 11 points to the 186.75 from the attributes.
    EXPECT_DOUBLE_EQ(f.RankingPoints(), 186.75 + 11);  // attributes plus the fights' points
    f.History.Fights.pop_back();
    // SaveHistory writes the one remaining fight to the same file the load read, whichever
    // spelling of the folder is passed.
    f.SaveHistory(folder);
    EXPECT_EQ(ReadLines(Records() + "Ana Sample.txt").size(), 1u);
    // Both lines are written back so that the next spelling starts from the same two fights.
    WriteLines(Records() + "Ana Sample.txt", {kFightLine, kFightLine});
  }
}

// Reloading must not double the fights: the editor would write the doubled list back.
TEST_F(FighterFile, ReloadingReplacesTheHistoryAndRollsPreparationAgain) {
  WriteLines(Records() + "Ana Sample.txt", {kFightLine});
  const std::string path = Write(SampleLines());
  // This test's dice and scope are declared after the fixture's, and the expected 84 shows that
  // every draw during the loads comes from them.
  test::ScriptedRandom dice;
  dice.ThenAlways(4);
  TRandomScope scope(dice);
  TFighter f;
  f.LoadFromFile(path, Records());
  // Each value set here is one that a reload must reset: preparation, injuries, cut level and down
  // turns.
  f.Preparation = 1;
  f.AddInjuryText("Cut");
  f.CutLevel = 3;
  f.DownTurns = 2;
  f.LoadFromFile(path, Records());
  // One fight in the file gives a count of 1 after the second load, not 2.
  EXPECT_EQ(f.History.Count(), 1);
  EXPECT_EQ(f.Preparation, 84);  // status 3, n = Round(4/2 + 3) = 5: 60 + 6 draws of 4
  EXPECT_TRUE(f.InjuryTexts.empty());
  EXPECT_EQ(f.CutLevel, 0);
  EXPECT_EQ(f.DownTurns, 0);
}

TEST_F(FighterFile, ABadHistoryLineLeavesTheFighterLoadedWithHisOtherFights) {
  WriteLines(Records() + "Ana Sample.txt", {kFightLine, "Ana Sample;broken", kFightLine});
  TFighter f;
  // One history line that does not convert does not make the load throw.
  ASSERT_NO_THROW(f.LoadFromFile(Write(SampleLines()), Records()));
  EXPECT_EQ(f.CareerStatus, 3);  // line 62 was read
  EXPECT_EQ(f.History.Count(), 2);
  ASSERT_EQ(f.History.UnreadLines.size(), 1u);
  // The unread line keeps its place in the history file, counted from 1.
  EXPECT_EQ(f.History.UnreadLines[0].LineNumber, 2);
  // A reload replaces the unread lines with the history's.
  f.LoadFromFile(f.FileName, Records());
  // The count stays 1 rather than growing to 2, because the reload does not add to the earlier
  // list.
  EXPECT_EQ(f.History.UnreadLines.size(), 1u);
}

}  // namespace
}  // namespace zvk
