/*
 * Tests TOrganization's file set and its queries. Save writes thirteen files: the main file of 39
 * lines, eight rosters, a referee list, two champion files and a records file. Load reads them
 * back, taking the base name for most files and the acronym for the records file. Further tests
 * cover exact bytes written, error messages naming the file and its 1-based line, and refused
 * names that write nothing. They also check that a failed save leaves the old set whole. The query
 * tests cover champions, fighter count, hype, random referees, best and worst region texts, and
 * region hype change. There, ScriptedRandom under a TRandomScope fixes every draw.
 */
#include "Organization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <map>

#include "Errors.h"
#include "FolderLock.h"
#include "LineEdits.h"
#include "Numbers.h"
#include "Paths.h"
#include "ScriptedRandom.h"
#include "TempDir.h"
#include "TextFile.h"
#include "TraceLog.h"

namespace zvk {
namespace {

// Roster k is written to "Fighters/<base> <kClasses[k]>.txt", so these suffixes follow Rosters'
// index order.
const char* const kClasses[] = {"BW", "FW", "LW", "WW", "MW", "LHW", "HW", "SHW"};

// Concatenates text the given number of times; zero or a negative count gives an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i)
    out += text;
  return out;
}

// Every field on a value of its own, so that two swapped lines cannot read back unnoticed.
TOrganization DistinctOrganization() {
  TOrganization o;
  o.Name = "Zeta Fighting Championship";
  o.Acronym = "ZFC";
  // RegionHype is indexed 1 to 10. Values such as 0.01 and 100.0 test the two-decimal format
  // checked against the written line below.
  const double hype[] = {72.5, 12.25, 0.0, 99.99, 1.0, 50.0, 3.5, 0.01, 100.0, 7.0};
  for (int r = 1; r <= 10; ++r)
    o.RegionHype[r] = hype[r - 1];
  o.Headquarters = "Las Vegas";
  o.Chairman = "Chair Man";
  o.President = "Pres Ident";
  o.Budget = 3;
  o.PromotesMMA = false;
  o.PromotesKickboxing = true;
  o.ReservedFlags = {true, false, true};
  o.Ring = true;
  o.KneesAllowed = true;
  o.ElbowsAllowed = false;
  o.StompsAllowed = true;
  o.SoccerKicksAllowed = false;
  o.GiAllowed = true;
  o.MinsFirstRound = 10;
  o.MinsRounds = 4;
  o.Rounds = 5;
  o.NoTimeLimits = true;
  o.ExtraRounds = 2;
  o.JudgingSystem = 1;
  o.StrikingImportance = 1;
  o.GroundImportance = 2;
  o.TechniqueImportance = 3;
  o.AggressivenessImportance = 4;
  o.YellowCards = true;
  o.CrowdBoo = true;
  o.DoctorsCheckCuts = false;
  o.KBElbowsAllowed = true;
  o.KBKneesAllowed = false;
  o.KBTakedownsAllowed = true;
  o.KBMinsRound1 = 6;
  o.KBMinsNextRounds = 7;
  o.KBRounds = 8;
  o.KBNoTimeLimits = false;
  o.KBTitleBoutRounds = 9;
  for (int k = 0; k < 8; ++k)
    o.Rosters[k] = {std::string("Fighter ") + kClasses[k]};
  // Leading and trailing blanks must survive the round trip, which shows roster names are not
  // trimmed.
  o.Rosters[2].push_back(" Blank Spaced ");
  // Nine champion entries: a list of eight or more is kept as it is, as the padding test shows.
  o.Champions = {"", "Champ FW", "", "", "Champ MW", "", "", "", ""};
  o.KBChampions = {"KB One", "", "", "", "", "", "", "KB Eight"};
  o.Referees = {"Herb Dean", "John McCarthy"};
  // Only record slots 0 and 2 differ from the defaults, so a swapped record line would show.
  o.Records[0].Holder = "Best Holder";
  o.Records[0].Value = 412.37;
  o.Records[2].Time = 13;
  o.Records[2].Event = "Fight Night";
  o.Records[2].Venue = "Arena";
  return o;
}

void ExpectSameOrganization(const TOrganization& a, const TOrganization& b) {
  // ToLines covers the main file. Rosters, referees, champions and records live in other files and
  // are compared one by one.
  EXPECT_EQ(a.ToLines(), b.ToLines());
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(a.Rosters[k], b.Rosters[k]) << kClasses[k];
  EXPECT_EQ(a.Referees, b.Referees);
  EXPECT_EQ(a.Champions, b.Champions);
  EXPECT_EQ(a.KBChampions, b.KBChampions);
  ASSERT_EQ(a.Records.size(), b.Records.size());
  // Records are compared through RecordToLine, the form they are written in.
  for (size_t i = 0; i < a.Records.size(); ++i)
    EXPECT_EQ(TOrganization::RecordToLine(a.Records[i]), TOrganization::RecordToLine(b.Records[i]));
}

TEST(OrganizationFiles, NewOrganizationWritesTheWholeSetByteForByte) {
  test::TempDir dir;
  TOrganization o;
  o.Acronym = "ABC";
  o.Save(dir.Folder(), "ABC");  // the four subfolders do not exist yet

  // Lines end in CR LF and the unset name gives an empty first line. A true flag is written -1 and
  // a false one 0. The hype line holds ten values with a decimal comma and a ';' after each: 50,00
  // for the first six regions and 0,00 for the other four.
  const std::string expected =
      "\r\nABC\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n5\r\n5\r\n3\r\n0\r\n0\r\n0\r\n5\r\n5\r\n5\r\n5\r\n"
      "0\r\n0\r\n-1\r\n" +
      Repeat("50,00;", 6) + Repeat("0,00;", 4) +
      "\r\n-1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n3\r\n3\r\n3\r\n0\r\n0\r\n\r\n\r\n\r\n0\r\n";
  EXPECT_EQ(ReadBytes(dir.File("ABC.txt")), expected);
  EXPECT_EQ(ReadLines(dir.File("ABC.txt")).size(), 39u);
  for (const char* c : kClasses)
    EXPECT_EQ(ReadBytes(dir.File(std::string("Fighters/ABC ") + c + ".txt")), "") << c;
  EXPECT_EQ(ReadBytes(dir.File("RefList/ABC Ref.txt")), "");
  // Both default champion files hold nine empty lines.
  EXPECT_EQ(ReadBytes(dir.File("Champions/ABC Champions.txt")), Repeat("\r\n", 9));
  EXPECT_EQ(ReadBytes(dir.File("Champions/ABC KBChampions.txt")), Repeat("\r\n", 9));
  // Each of the six default records reads Unknown in every text field, with value 0,00 and time 0.
  EXPECT_EQ(ReadBytes(dir.File("Records/Records ABC.txt")),
            Repeat("Unknown;Unknown;Unknown;Unknown;0,00;0\r\n", 6));

  TOrganization back;
  back.Load(dir.Folder(), "ABC");
  ExpectSameOrganization(o, back);
}

TEST(OrganizationFiles, EveryFieldReadsBackFromItsOwnLine) {
  test::TempDir dir;
  const TOrganization o = DistinctOrganization();
  TOrganization saved = o;
  saved.Save(dir.Folder(), "ZFC");

  const TStrings lines = ReadLines(dir.File("ZFC.txt"));
  ASSERT_EQ(lines.size(), 39u);
  // Indices are 0-based, so lines[11] is the file's twelfth line.
  EXPECT_EQ(lines[11], "-1");  // NoTimeLimits
  EXPECT_EQ(lines[33], "0");   // KBNoTimeLimits
  EXPECT_EQ(lines[14], "1");   // StrikingImportance
  EXPECT_EQ(lines[15], "2");   // GroundImportance
  EXPECT_EQ(lines[16], "3");   // TechniqueImportance
  EXPECT_EQ(lines[17], "4");   // AggressivenessImportance
  // Each value is written with two decimals and a comma, and each is followed by ';'. For example,
  // 72.5 becomes "72,50;".
  EXPECT_EQ(lines[21], "72,50;12,25;0,00;99,99;1,00;50,00;3,50;0,01;100,00;7,00;");

  TOrganization back;
  back.Load(dir.Folder(), "ZFC");
  ExpectSameOrganization(o, back);
  EXPECT_TRUE(back.NoTimeLimits);
  EXPECT_FALSE(back.KBNoTimeLimits);
  EXPECT_DOUBLE_EQ(back.RegionHype[1], 72.5);
  EXPECT_DOUBLE_EQ(back.RegionHype[8], 0.01);
  EXPECT_EQ(back.Rosters[2][1], " Blank Spaced ");
}

TEST(OrganizationFiles, TheHypeLineReadsWithRunsOfSeparatorsAndWithoutTheLastOne) {
  test::TempDir dir;
  TOrganization o;
  o.Acronym = "ABC";
  o.Save(dir.Folder(), "ABC");
  // Index 21 is the hype line. The empty field between ";;" is skipped and the missing final ';'
  // is accepted, so ten values still read: "1,5" gives 1.5 and the last "10" gives 10.0.
  test::SetLine(dir.File("ABC.txt"), 21, "1,5;;2;3;4;5;6;7;8;9;10");
  TOrganization back;
  back.Load(dir.Folder(), "ABC");
  EXPECT_DOUBLE_EQ(back.RegionHype[1], 1.5);
  EXPECT_DOUBLE_EQ(back.RegionHype[10], 10.0);
}

TEST(OrganizationFiles, ReadUnderTheFileNameAndWrittenUnderTheAcronym) {
  test::TempDir dir;
  TOrganization old;
  old.Acronym = "New";
  old.Rosters[0] = {"Old Bantam"};
  old.Referees = {"Old Ref"};
  old.Records[3].Holder = "Record Holder";
  old.Save(dir.Folder(), "Old");  // Old.txt whose line 1 reads New, with Records New.txt
  ASSERT_TRUE(FileExists(dir.File("Old.txt")));
  ASSERT_TRUE(FileExists(dir.File("Records/Records New.txt")));
  ASSERT_FALSE(FileExists(dir.File("Records/Records Old.txt")));

  // Rosters, referees and champions are found by the base name "Old", while the records file is
  // found by the acronym New read from the file.
  TOrganization o;
  o.Load(dir.Folder(), "Old");
  EXPECT_EQ(o.Acronym, "New");
  EXPECT_EQ(o.Rosters[0], TStrings{"Old Bantam"});
  EXPECT_EQ(o.Records[3].Holder, "Record Holder");

  // Saving under the acronym writes a full New set, but nothing removes Old.txt.
  o.Save(dir.Folder(), o.Acronym);
  EXPECT_EQ(ReadLines(dir.File("Fighters/New BW.txt")), TStrings{"Old Bantam"});
  EXPECT_EQ(ReadLines(dir.File("RefList/New Ref.txt")), TStrings{"Old Ref"});
  EXPECT_TRUE(FileExists(dir.File("New.txt")));
  EXPECT_TRUE(FileExists(dir.File("Champions/New KBChampions.txt")));
  EXPECT_TRUE(FileExists(dir.File("Old.txt")));  // the old set stays beside the new one
}

TEST(OrganizationFiles, AShortChampionsListIsPaddedWithVacantTitlesAndKeepsItsNames) {
  struct Case {
    TStrings champions;
    TStrings written;
  };
  const TStrings eight = {"A", "", "C", "", "", "", "", "H"};
  // A list shorter than eight lines is padded to nine empty-ended lines. A list of eight or more,
  // such as ten, is written unchanged.
  const Case cases[] = {
      {{}, TStrings(9)},
      {{"A", "", "C", "", "", "", "G"}, {"A", "", "C", "", "", "", "G", "", ""}},
      {eight, eight},
      {{"A", "", "", "", "", "", "", "", "", "J"}, {"A", "", "", "", "", "", "", "", "", "J"}},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    TOrganization o;
    o.Acronym = "ABC";
    o.Champions = c.champions;
    o.KBChampions = c.champions;
    o.Save(dir.Folder(), "ABC");
    EXPECT_EQ(ReadLines(dir.File("Champions/ABC Champions.txt")), c.written)
        << c.champions.size() << " lines";
    EXPECT_EQ(ReadLines(dir.File("Champions/ABC KBChampions.txt")), c.written);
    // Save pads the in-memory list too, not only the written file.
    EXPECT_EQ(o.Champions, c.written);
  }
}

TEST(OrganizationFiles, RecordsFileMissingShortOrWithTextsToMend) {
  test::TempDir dir;
  TOrganization o;
  o.Acronym = "ABC";
  o.Save(dir.Folder(), "ABC");
  const std::string records = dir.File("Records/Records ABC.txt");

  // Missing: the records held before stay.
  DeleteFileIfPresent(records);
  // A missing records file does not throw; the holder set before the load stays.
  TOrganization missing;
  missing.Records[0].Holder = "Kept";
  missing.Load(dir.Folder(), "ABC");
  ASSERT_EQ(missing.Records.size(), 6u);
  EXPECT_EQ(missing.Records[0].Holder, "Kept");

  // Two lines: the other four slots get default records.
  WriteLines(records, {"A;B;Ev;Ve;12,5;30", "C;D;Ev;Ve;0,00;7"});
  // Fields read in the order holder, opponent, event, venue, value, time. So "12,5" becomes 12.5
  // and 30 becomes the time.
  TOrganization shortFile;
  shortFile.Load(dir.Folder(), "ABC");
  ASSERT_EQ(shortFile.Records.size(), 6u);
  EXPECT_EQ(shortFile.Records[0].Holder, "A");
  EXPECT_DOUBLE_EQ(shortFile.Records[0].Value, 12.5);
  EXPECT_EQ(shortFile.Records[0].Time, 30);
  EXPECT_EQ(shortFile.Records[1].Opponent, "D");
  EXPECT_EQ(shortFile.Records[5].Holder, "Unknown");

  // More than six lines are all kept.
  WriteLines(records, TStrings(7, "A;B;Ev;Ve;1,00;2"));
  TOrganization longFile;
  longFile.Load(dir.Folder(), "ABC");
  EXPECT_EQ(longFile.Records.size(), 7u);

  // The writer never leaves an empty field or a stray ';', so what it writes reads back.
  TOrganization texts;
  texts.Acronym = "ABC";
  // An empty venue would leave an empty field, which the reader skips. A ';' inside the event
  // would add a field. The writer turns the first into "Unknown" and the second into ','.
  texts.Records[2].Venue = "";
  texts.Records[2].Event = "Night;One";
  // SaveRecords is given the Records folder itself and names the file after the acronym.
  texts.SaveRecords(dir.Folder() + "Records/");
  EXPECT_EQ(LineAt(ReadLines(records), 2), "Unknown;Unknown;Night,One;Unknown;0,00;0");
  TOrganization back;
  back.Load(dir.Folder(), "ABC");
  EXPECT_EQ(back.Records[2].Event, "Night,One");
  EXPECT_EQ(back.Records[2].Venue, "Unknown");
}

TEST(OrganizationFiles, ABrokenFileFailsTheLoad) {
  struct Case {
    const char* what;
    // The cases' lambdas capture nothing, so they convert to this plain function pointer.
    void (*spoil)(const test::TempDir&);
    const char* message;
  };
  const Case cases[] = {
      {"38 lines",
       [](const test::TempDir& d) {
         TStrings lines = ReadLines(d.File("ABC.txt"));
         lines.pop_back();
         WriteLines(d.File("ABC.txt"), lines);
       },
       "ABC.txt\" ends after line 38; line 39 should hold a whole number."},
      {"nine hype values",
       [](const test::TempDir& d) { test::SetLine(d.File("ABC.txt"), 21, "1;2;3;4;5;6;7;8;9;"); },
       "ABC.txt\", line 22 has too few fields: field 10 is missing."},
      {"a point in a hype value",
       [](const test::TempDir& d) {
         // A point is not taken as the decimal separator; only a comma is.
         test::SetLine(d.File("ABC.txt"), 21, "50.5;2;3;4;5;6;7;8;9;10;");
       },
       "ABC.txt\", line 22: '50.5' is not a valid floating point value"},
      {"a boolean line", [](const test::TempDir& d) { test::SetLine(d.File("ABC.txt"), 2, "yes"); },
       "ABC.txt\", line 3 should hold True or False, not 'yes'."},
      {"a records line with an empty venue",
       [](const test::TempDir& d) {
         // The empty venue field is skipped like an empty hype field. Only five fields remain, so
         // the message reports field 6 as missing.
         WriteLines(d.File("Records/Records ABC.txt"), {"A;B;Ev;;1,00;2"});
       },
       "Records/Records ABC.txt\", line 1 has too few fields: field 6 is missing."},
      {"a records value",
       [](const test::TempDir& d) {
         WriteLines(d.File("Records/Records ABC.txt"), {"A;B;Ev;Ve;x;2"});
       },
       "Records/Records ABC.txt\", line 1: 'x' is not a valid floating point value"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    TOrganization o;
    o.Acronym = "ABC";
    o.Save(dir.Folder(), "ABC");
    c.spoil(dir);
    TOrganization back;
    try {
      back.Load(dir.Folder(), "ABC");
      ADD_FAILURE() << c.what << ": no error";
    } catch (const EZvkError& e) {
      // The message names the file, and the line counted from 1.
      EXPECT_EQ(std::string(e.what()), "\"" + dir.Folder() + c.message) << c.what;
    }
  }

  // A missing roster file fails with the name of the file.
  test::TempDir dir;
  TOrganization o;
  o.Acronym = "ABC";
  o.Save(dir.Folder(), "ABC");
  // One missing roster fails the whole load, and the message names the file.
  DeleteFileIfPresent(dir.File("Fighters/ABC HW.txt"));
  TOrganization back;
  try {
    back.Load(dir.Folder(), "ABC");
    ADD_FAILURE() << "no error for a missing roster";
  } catch (const EFileError& e) {
    EXPECT_NE(std::string(e.what()).find("ABC HW.txt"), std::string::npos) << e.what();
  }
  // A base name with no main file behind it throws EFileError.
  EXPECT_THROW(back.Load(dir.Folder(), "Nobody"), EFileError);
}

TEST(OrganizationFiles, ANameThatCannotBeAFileNameIsRefusedAndNothingIsWritten) {
  struct Case {
    std::string acronym, base;
  };
  // A file name must leave room for the temporary file's suffix: "<base> KBChampions.txt" and
  // "Records <acronym>.txt" are the longest of the set.
  const Case cases[] = {{"", ""},
                        {"A/B", "A/B"},
                        {"..", ".."},
                        {"ABC", "A\\C"},
                        {"A\x01", "ABC"},
                        {std::string(240, 'A'), std::string(240, 'A')},
                        {"ABC", std::string(213, 'B')},
                        {std::string(217, 'C'), "ABC"}};
  for (const Case& c : cases) {
    test::TempDir dir;
    TOrganization o;
    o.Acronym = c.acronym;
    EXPECT_THROW(o.Save(dir.Folder(), c.base), EFileError) << c.acronym << " / " << c.base;
    // Nothing at all appears in the folder, not even the subfolders, so the checks come before any
    // write.
    EXPECT_TRUE(ListFolder(dir.Folder(), "").empty());
    EXPECT_FALSE(DirectoryExists(dir.File("Fighters")));
  }
}

TEST(OrganizationFiles, HypeAndRecordsAtTheTopOfTheRangeReadBack) {
  test::TempDir dir;
  TOrganization o = DistinctOrganization();
  // A value at the double maximum is written capped at kLargestWrittenReal, and it reads back as
  // that bound, negative as well as positive.
  o.RegionHype[3] = std::numeric_limits<double>::max();
  o.RegionHype[4] = -std::numeric_limits<double>::max();
  o.Records[1].Value = std::numeric_limits<double>::max();
  o.Save(dir.Folder(), "ZFC");
  TOrganization back;
  ASSERT_NO_THROW(back.Load(dir.Folder(), "ZFC"));
  EXPECT_EQ(back.RegionHype[3], kLargestWrittenReal);
  EXPECT_EQ(back.RegionHype[4], -kLargestWrittenReal);
  EXPECT_EQ(back.Records[1].Value, kLargestWrittenReal);
}

// Accented names become UTF-8 file names, and the same names read the set back.
TEST(OrganizationFiles, AccentedNamesSaveAndLoadUnderUtf8FileNames) {
  test::TempDir dir;
  TOrganization o = DistinctOrganization();
  o.Acronym = "L\xC9";
  // A single-byte accented name is stored under its two-byte UTF-8 form in file names. The same
  // single-byte name then finds the set again.
  o.Save(dir.Folder(), "Lig\xE9");
  EXPECT_TRUE(FileExists(dir.File("Lig\xC3\xA9.txt")));
  EXPECT_TRUE(FileExists(dir.File("Fighters/Lig\xC3\xA9 BW.txt")));
  EXPECT_TRUE(FileExists(dir.File("Records/Records L\xC3\x89.txt")));
  TOrganization back;
  back.Load(dir.Folder(), "Lig\xE9");
  ExpectSameOrganization(o, back);
}

TEST(OrganizationFiles, NamesAtTheLengthBoundSaveAndLoad) {
  test::TempDir dir;
  TOrganization o = DistinctOrganization();
  // These are the longest names accepted; one character more is refused in the naming test.
  o.Acronym = std::string(216, 'C');
  const std::string base(212, 'B');
  o.Save(dir.Folder(), base);
  TOrganization back;
  back.Load(dir.Folder(), base);
  ExpectSameOrganization(o, back);
}

// Thirteen files saved as one set: when one of them cannot be written, none of the old ones is
// replaced and no temporary file stays.
TEST(OrganizationFiles, ASetThatCannotBeWrittenWholeLeavesTheOldSet) {
  test::TempDir dir;
  TOrganization o = DistinctOrganization();
  o.Save(dir.Folder(), "ZFC");
  std::map<std::string, std::string> before;
  // The set's thirteen files; the lock's file beside them is none of them.
  const auto dataFile = [](const std::filesystem::directory_entry& e) {
    // Save also keeps a TFolderLock file in the folder, and it is not one of the set's files.
    return e.is_regular_file() && e.path().filename() != TFolderLock::FileName;
  };
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir.Folder()))
    if (dataFile(e)) before[e.path().string()] = ReadBytes(e.path().string());
  // Thirteen files: the main file, eight rosters, the referee list, two champion files and the
  // records file.
  ASSERT_EQ(before.size(), 13u);
  // The records file, written last, cannot be: its folder has become a file.
  const std::string records = dir.File("Records");
  // The records file goes away with its folder, so it is taken out of the expected contents.
  before.erase(dir.File("Records/Records ZFC.txt"));
  std::filesystem::remove_all(records);
  // A plain file named Records makes Records/Records ZFC.txt impossible to create.
  WriteLines(records, {"in the way"});

  o.Name = "Changed";
  o.Rosters[0] = {"Someone Else"};
  // The save throws. The comparison then requires every other file to keep its old bytes and
  // forbids any extra file, temporary ones included.
  EXPECT_THROW(o.Save(dir.Folder(), "ZFC"), EFileError);
  std::map<std::string, std::string> after;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir.Folder()))
    if (dataFile(e) && e.path().string() != records)
      after[e.path().string()] = ReadBytes(e.path().string());
  EXPECT_EQ(after, before);
}

// The acronym that names the records file comes from the organization file.
TEST(OrganizationFiles, AnAcronymThatIsNoFileNameLoadsWithoutRecords) {
  test::TempDir dir;
  TOrganization o = DistinctOrganization();
  o.Save(dir.Folder(), "ZFC");
  // Six valid record lines sit outside the Records folder. If an acronym path could climb out of
  // that folder, Load would read them.
  WriteLines(dir.File("secret.txt"), TStrings(6, "Outside;The;Records;Folder;1,00;1"));
  for (const char* acronym : {"../../secret", "..", "a/b", "x\\y"}) {
    SCOPED_TRACE(acronym);
    // Index 1 is the acronym line.
    test::SetLine(dir.File("ZFC.txt"), 1, acronym);
    TTraceLog log = TTraceLog::Editor();
    TOrganization back;
    back.Load(dir.Folder(), "ZFC", &log);
    EXPECT_EQ(back.Acronym, acronym);
    // The records keep their defaults and exactly one trace line reports the missing file.
    EXPECT_EQ(back.Records[0].Holder, "Unknown");
    ASSERT_EQ(log.LogLines.size(), 1u);
    EXPECT_NE(log.LogLines[0].find("[LoadRecords] no records file: "), std::string::npos);
  }
}

TEST(OrganizationQueries, ChampionsFightersAndHype) {
  TOrganization o;
  o.Champions = {"", "Champ FW", "", "", "", "", "", ""};
  o.KBChampions = {"Kick Champ", "", "", "", "", "", "", ""};
  EXPECT_EQ(o.ChampionOf(0), "Vacant");
  EXPECT_EQ(o.ChampionOf(1), "Champ FW");
  // Valid indices are 0 to 7 here; 8 throws EListError.
  EXPECT_THROW(o.ChampionOf(8), EListError);

  struct Case {
    const char* name;
    bool champion;
  };
  // IsChampion matches only Champions, with exact case. It ignores KBChampions, and an empty name
  // never matches, though vacant titles are empty.
  const Case cases[] = {
      {"Champ FW", true}, {"champ fw", false}, {"", false}, {"Kick Champ", false}};
  for (const Case& c : cases)
    EXPECT_EQ(o.IsChampion(c.name), c.champion) << c.name;

  EXPECT_EQ(o.FighterCount(), 0);
  o.Rosters[0] = {"A", "B"};
  o.Rosters[7] = {"C"};
  // FighterCount adds up all roster sizes: 2 + 1 = 3.
  EXPECT_EQ(o.FighterCount(), 3);

  EXPECT_DOUBLE_EQ(TOrganization().Hype(), 30.0);
}

TEST(OrganizationQueries, RandomRefereeDrawsOverTheWholeList) {
  TOrganization o;
  {
    test::ScriptedRandom dice;  // no draw for an empty list
    TRandomScope scope(dice);
    // An empty list gives "Unknown Ref" without taking any draw.
    EXPECT_EQ(o.RandomReferee(), "Unknown Ref");
    EXPECT_EQ(dice.Draws(), 0);
  }
  o.Referees = {"A"};
  {
    test::ScriptedRandom dice;
    // Then(value, range) scripts one draw of the given range. The range equals the list size, so
    // one referee is drawn from a range of 1.
    dice.Then(0, 1);
    TRandomScope scope(dice);
    EXPECT_EQ(o.RandomReferee(), "A");
  }
  o.Referees = {"A", "B", "C"};
  {
    test::ScriptedRandom dice;
    // With three referees the draw 2 of 3 selects the last one, and the next draw 0 selects the
    // first.
    dice.Then(2, 3).Then(0, 3);
    TRandomScope scope(dice);
    EXPECT_EQ(o.RandomReferee(), "C");  // the last referee can be chosen
    EXPECT_EQ(o.RandomReferee(), "A");
  }
}

TEST(OrganizationQueries, BestAndWorstRegionTexts) {
  struct Case {
    std::array<double, 6> hype;
    const char* best;
    const char* worst;
  };
  // Regions 1, 2, 4 and 6 show as North America, South America, Asia and Australia. Ties go to the
  // lower region number. Case three shows the best text is "Various places (-1,00%)" when no named
  // region is above -1. Case four shows the worst is "Various places (9999,00%)" when none is
  // below 9999.
  const Case cases[] = {
      {{50, 70, 70, 10, 10, 10}, "South America (70,00%)", "Asia (10,00%)"},
      {{72.5, 0, 0, 0, 0, 1}, "North America (72,50%)", "South America (0,00%)"},
      {{-5, -5, -5, -5, -5, -5}, "Various places (-1,00%)", "North America (-5,00%)"},
      {{9999, 9999, 9999, 9999, 9999, 9999},
       "North America (9999,00%)",
       "Various places (9999,00%)"},
      {{1, 2, 3, 4, 5, 6}, "Australia (6,00%)", "North America (1,00%)"},
  };
  for (const Case& c : cases) {
    TOrganization o;
    for (int r = 1; r <= 6; ++r)
      o.RegionHype[r] = c.hype[r - 1];
    o.RegionHype[7] = 500;  // unnamed regions are never chosen
    o.RegionHype[8] = -500;
    EXPECT_EQ(o.BestRegionText(), c.best);
    EXPECT_EQ(o.WorstRegionText(), c.worst);
  }
}

TEST(OrganizationQueries, RegionHypeChangeWithScriptedDraws) {
  struct Case {
    const char* what;
    int region, eventRegion;
    double hypeOfRegion, hypeOfEvent, x;
    bool free, ppv;
    std::vector<int> draws;  // each Random(100)
    double change;
  };
  // For the event's own region the change comes without draws and is clamped: x 40 gives 3.5 and x
  // -100 gives -2.5. For another region, a first draw below d gains 0.5. A miss takes a second
  // draw; in these cases 7 loses and 8 leaves no change. Hype 4 gives no chance, yet two draws are
  // still taken.
  const Case cases[] = {
      {"own region", 1, 1, 75, 75, 2.0, false, false, {}, 1.1},
      {"own region, clamped up", 1, 1, 75, 75, 40.0, false, false, {}, 3.5},
      {"own region, clamped down", 1, 1, 75, 75, -100.0, false, false, {}, -2.5},
      {"no chance with hype 4", 2, 1, 4, 50, 3.0, false, false, {0, 0}, 0.0},
      {"first draw hits (d = 4)", 2, 1, 40, 50, 2.0, false, false, {3}, 0.5},
      {"first draw misses at d", 2, 1, 40, 50, 2.0, false, false, {4, 8}, 0.0},
      {"pay-per-view: d = 5", 2, 1, 40, 50, 2.0, false, true, {4}, 0.5},
      {"free broadcast: d = 8", 2, 1, 40, 50, 2.0, true, true, {7}, 0.5},
      // c and d round half to even: 2.5 gives 2, 3.8 gives 4, 2 x 1.25 gives 2, 3 x 1.25 gives 4.
      {"hype 25: c = 2", 2, 1, 25, 50, 2.0, false, false, {2, 4}, 0.0},
      {"hype 38: c = 4", 2, 1, 38, 50, 2.0, false, false, {3}, 0.5},
      {"pay-per-view, c = 2: d = 2", 2, 1, 20, 50, 2.0, false, true, {2, 4}, 0.0},
      {"pay-per-view, c = 3: d = 4", 2, 1, 30, 50, 2.0, false, true, {3}, 0.5},
      {"second draw loses", 2, 1, 40, 50, 2.0, false, false, {50, 7}, -2.0},
      {"second draw loss clamped", 2, 1, 40, 10, 2.0, false, false, {50, 7}, -2.5},
      {"second draw with x below 1", 2, 1, 40, 50, 0.5, false, false, {50, 0}, 0.0},
      // Hype 0 in the event's region gives 0, but the dice are taken as for any event.
      {"event region at hype 0, first draw hits", 2, 1, 40, 0, 2.0, false, false, {3}, 0.0},
      {"event region at hype 0, second draw hits", 2, 1, 40, 0, 2.0, false, false, {50, 7}, 0.0},
      {"event region at hype 0, both miss", 2, 1, 40, 0, 2.0, false, false, {50, 8}, 0.0},
      // The event's own region at hype 0 still gains the fixed 0.1, so it can recover.
      {"own region at hype 0", 1, 1, 0, 0, 2.0, false, false, {}, 0.1},
      {"region outside 1..10", 11, 1, 40, 50, 2.0, false, false, {}, 0.0},
      {"event region outside 1..10", 2, 0, 40, 50, 2.0, false, false, {}, 0.0},
  };
  for (const Case& c : cases) {
    TOrganization o;
    // Regions outside 1 to 10 are not written, so the out-of-range cases only test that
    // RegionHypeChange returns 0 without drawing.
    if (c.region >= 1 && c.region <= 10) o.RegionHype[c.region] = c.hypeOfRegion;
    if (c.eventRegion >= 1 && c.eventRegion <= 10) o.RegionHype[c.eventRegion] = c.hypeOfEvent;
    test::ScriptedRandom dice;
    for (int d : c.draws)
      dice.Then(d, 100);
    TRandomScope scope(dice);
    // The tolerance allows for floating-point results such as 1.1 and 0.1.
    EXPECT_NEAR(o.RegionHypeChange(c.region, c.eventRegion, c.x, c.free, c.ppv), c.change, 1e-12)
        << c.what;
    // Finished requires every scripted draw to be used. So each case checks how many dice were
    // taken, and an empty draws list proves none were.
    EXPECT_TRUE(dice.Finished()) << c.what;
  }
}

}  // namespace
}  // namespace zvk
