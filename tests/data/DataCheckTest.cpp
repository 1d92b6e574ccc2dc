// The shipped data root passes the data check, and the check finds each kind of fault in a copy
// of the root broken in one place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "CommentRequirements.h"
#include "DataCheck.h"
#include "LineEdits.h"
#include "MessageRequirements.h"
#include "NamedLines.h"
#include "Paths.h"
#include "RecordHistory.h"
#include "SplitStrings.h"
#include "TempDir.h"
#include "TextFile.h"

namespace zvk::test {
namespace {

namespace fs = std::filesystem;

// Every test reads the shipped data from here; the tests that break data first copy folders of it
// into a TempDir, so no test shown writes to this root.
const std::string kRoot = ZVK_DATA_ROOT;

// Formats the problems one per indented line so that a failing expectation prints the whole list
// after its own message; an empty list gives an empty string.
std::string Listed(const TProblems& problems) {
  std::string text;
  for (const std::string& problem : problems)
    text += "  " + problem + "\n";
  return text;
}

// Matches by substring, not equality, so an expectation can name only the part of a problem it
// cares about. For example, "EN-Comments/Misc.txt: missing" matches any problem line that contains
// it.
bool Has(const TProblems& problems, const std::string& expected) {
  return std::any_of(problems.begin(), problems.end(), [&](const std::string& problem) {
    return problem.find(expected) != std::string::npos;
  });
}

// Copies folders of the shipped root (relative paths) into a new root.
void CopyFromShipped(const TempDir& to, std::initializer_list<const char*> folders) {
  // A folder may be nested, as "Utils/Names", so its parent folder is created in the new root
  // before the recursive copy into it.
  for (const char* folder : folders) {
    fs::create_directories((fs::path(to.Folder()) / folder).parent_path());
    fs::copy(fs::path(kRoot) / folder, fs::path(to.Folder()) / folder, fs::copy_options::recursive);
  }
}

// One line of a file replaced by a faulty one, and the problem the check must report for it.
struct LineFault {
  // File is relative to the folder given to ExpectLineFaults. Index counts lines from 0, while the
  // expected problem counts from 1, so Index 2 is looked for as ":3:".
  const char* File;
  size_t Index;
  const char* Line;
  const char* Expected;  // after "<folder><file>:<line>: "
};

// Puts each fault in place alone (the file is restored after each), runs the check over the root
// and looks for the problem named with its folder, file and line.
void ExpectLineFaults(const TempDir& root, const std::string& folder,
                      const std::vector<LineFault>& faults,
                      TProblems (*check)(const std::string& root)) {
  // All faults go into the same copied root, one at a time. Restoring each file before the next
  // case keeps one fault from raising problems that would be matched against a later case.
  for (const LineFault& c : faults) {
    const std::string path = root.File(folder + c.File);
    const TStrings original = ReadLines(path);
    SetLine(path, c.Index, c.Line);
    const TProblems problems = check(root.Folder());
    // For the case ("Kick1.txt", 2, …) this builds "EN-Comments/Kick1.txt:3: lands 2 strikes of 1
    // thrown". The check must therefore report the path relative to the root and the 1-based line.
    const std::string expected =
        folder + c.File + ":" + std::to_string(c.Index + 1) + ": " + c.Expected;
    // Only the presence of the expected problem is required; other problems in the list do not
    // fail the case.
    EXPECT_TRUE(Has(problems, expected)) << expected << "\n" << Listed(problems);
    // EXPECT_TRUE does not leave the loop on failure, so the file is restored even when its case
    // failed.
    WriteLines(path, original);
  }
}

// The shipped root must yield no problem at all; on failure the count and the full list show every
// file to fix.
TEST(DataCheckTest, ShippedRootPasses) {
  const TProblems problems = CheckDataRoot(kRoot);
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems in " << kRoot << ":\n"
                                << Listed(problems);
}

// Covers which tokens FindMacros reports, in text order, and whether each is known.
TEST(DataCheckTest, FindsMacros) {
  struct Case {
    const char* Text;
    std::vector<std::string> Tokens;
    std::vector<bool> Known;
  };
  // Plain percent signs, "%%" and lowercase "[side]" yield no token, while "[SIDE]" does. "%param"
  // with no digits, with 0 or with a letter is unknown, and "%param12" keeps both digits.
  const Case cases[] = {
      {"%a1 beats %d1 at %time_and_round.", {"%a1", "%d1", "%time_and_round"}, {true, true, true}},
      {"%time of %round", {"%time", "%round"}, {true, true}},
      {"the [SIDE] %location", {"[SIDE]", "%location"}, {true, true}},
      {"%param1 and %param12", {"%param1", "%param12"}, {true, true}},
      {"%Site and %Method", {"%Site", "%Method"}, {false, false}},
      {"%opponent, %param, %param0, %paramX",
       {"%opponent", "%param", "%param0", "%paramX"},
       {false, false, false, false}},
      {"100% sure, 50 %, %% and [side]", {}, {}},
  };
  // Tokens and flags are gathered into parallel vectors so that one EXPECT_EQ per case shows the
  // whole mismatch next to the case text.
  for (const Case& c : cases) {
    const auto uses = FindMacros(c.Text);
    std::vector<std::string> tokens;
    std::vector<bool> known;
    for (const TMacroUse& use : uses) {
      tokens.push_back(use.Token);
      known.push_back(use.Known);
    }
    EXPECT_EQ(tokens, c.Tokens) << c.Text;
    EXPECT_EQ(known, c.Known) << c.Text;
  }
  // Param holds the whole number after "%param", here 12, not only its first digit.
  EXPECT_EQ(FindMacros("%param12")[0].Param, 12);
}

// On an empty root the check lists each missing catalogue file, Utils file and world folder rather
// than stopping at the first one. Folders are reported with a trailing "/".
TEST(DataCheckTest, EmptyRootReportsWhatIsMissing) {
  TempDir root;
  const TProblems problems = CheckDataRoot(root.Folder());
  for (const char* expected :
       {"EN-Comments/Punch1.txt: missing", "EN-Comments/Misc.txt: missing",
        "Utils/Messages.txt: missing", "Utils/venues.txt: missing", "Fighters/: missing",
        "Organizations/: missing", "Referees/: missing"})
    EXPECT_TRUE(Has(problems, expected)) << expected << "\n" << Listed(problems);
}

// One line of a comment list replaced by a faulty one.
TEST(DataCheckTest, FindsFaultyCommentLines) {
  // Each case breaks one rule of a comment list: field count, empty or non-integer fields, ranges
  // that differ by list (counter 0..4 in Punch1.txt but 5..15 in GnP1.txt), strikes landed against
  // thrown, macros without a value, text that contradicts the positions or the outcome, and
  // Misc.txt lines read by index.
  const std::vector<LineFault> cases = {
      {"Punch1.txt", 0, "A;S;F;0;0;1;2;Fin;1;1;0;0;0;;0",
       "field 13 is empty, so every later field would move up one place"},
      {"Punch1.txt", 0, "A;S;F;0;0;1;2;Fin;1;1;0;0;0;0", "holds 14 fields, a record needs 15"},
      {"Punch1.txt", 0, "A;S;F;head;0;1;2;Fin;1;1;0;0;0;0;0",
       "field 3 (location) 'head' is not an integer"},
      {"Punch1.txt", 0, "A;S;F;0;0;9;2;Fin;1;1;0;0;0;0;0", "field 5 (counter) 9 is outside 0..4"},
      {"Kick1.txt", 2, "A;S;F;0;0;1;2;Fin;1;2;0;0;0;0;0", "lands 2 strikes of 1 thrown"},
      {"Punch2.txt", 1, "A;It lands on the %location.;F;9;0;1;2;Fin;1;1;0;0;0;0;0",
       "field 1 uses %location, which is empty for location 9"},
      {"GnP1.txt", 0, "   ", "holds only blanks, yet the engine draws it"},
      {"InClosedGuardMoves.txt", 1, "%a1 passes.;%a1 passes.;F;0;0;5;5;x;0;0;0;0;0;15;0",
       "attempt text repeats the success text before the contest"},
      {"DefInOpenGuardMoves.txt", 3, "%a1 rolls away and stands up.;S;F;0;0;8;5;x;0;0;0;0;0;1;0",
       "attempt text has the fighter on his feet before the contest"},
      {"PunchExchange.txt", 0, "O;One;4;3;3;0;Both;4;2;4;5;None;3;0;0",
       "field 10 lands 5 punches of 4 thrown in field 9"},
      {"FaceInjuries0.txt", 0, "%d1's eye is swelling.", "needs a text and a name"},
      {"LegInjuries1.txt", 0, "His [SIDE] knee buckles.;knee",
       "uses [SIDE], which has a value only for head injuries"},
      {"Guards.txt", 8, "", "is empty, yet a position reads it"},
      {"Tired.txt", 0, "%a1 grins at %opponent.", "uses the unknown macro %opponent"},
      {"Tired.txt", 0, "%a1 is tired of the %Site.", "uses the unknown macro %Site"},
      {"Tired.txt", 0, "%a1 drags his feet after %method.",
       "uses %method, which has a value only in Winner.txt, Draw.txt"},
      {"RefAware.txt", 0, "%ref warns %a1 for %param2.",
       "uses %param2, but the engine passes only 1 parameter to this list"},
      {"NoAction.txt", 0, "Nothing happens; both wait.", "holds ';', which cuts the text short"},
      {"Punch1.txt", 0, "A;S;F;0;0;1;2;Fin;1;1;0;0;0;0;12",
       "failure position 12 is not applied when the defender counters (counters 1, 2)"},
      {"GnP1.txt", 0, "A;S;F;0;0;3;0;Fin;1;1;0;0;0;0;0", "field 5 (counter) 3 is outside 5..15"},
      {"InHalfGuardMoves.txt", 5,
       "%a1 works.;%a1 takes side control.;%d1 gets his full guard back.;0;0;0;0;pass;0;0;0;0;0;"
       "13;5",
       "says 'full guard' but failure position 5 (field 14) puts the fighters elsewhere"},
      {"InRearMountMoves.txt", 0,
       "%a1 rides.;%a1 takes his back again.;%d1 holds on.;0;0;0;0;back;0;0;0;0;0;13;0",
       "says 'takes his back' but success position 13 (field 13) puts the fighters elsewhere"},
      {"DirtyBoxing2.txt", 0,
       "%a1 throws a hook.;It lands.;%d1 ducks and they separate.;1;0;3;0;hook;1;1;0;0;0;0;0",
       "says 'separate' but failure position 0 (field 14) leaves the fighters where they are"},
      {"Kick2.txt", 0, "A;%d1 blocks it but it stings.;F;0;0;1;2;kick;1;1;0;0;0;0;0",
       "success text says 'block', yet the blow landed"},
      {"ThaiPunch2.txt", 0, "A;S;%d1 turns and it lands on the ear.;0;0;3;0;right;1;1;0;0;0;0;0",
       "failure text has the blow reach the ear ('lands'), yet it failed"},
      {"RefAware.txt", 0, "%ref warns %a1 for an %param1.",
       "writes 'a' or 'an' before a macro, whose value decides which one fits"},
      {"Misc.txt", 114, "%a1 is on a %param1-fight streak.",
       "writes 'a' or 'an' before a macro, whose value decides which one fits"},
      {"Misc.txt", 98, "They met before.",
       "index 98 (earlier meetings: their count) lacks %param1"},
      {"Misc.txt", 40, "(unused)", "index 40 (result type of a knockout) is a placeholder"},
      {"Misc.txt", 42, "Submission by %movename",
       "index 42 (result type of a submission; also the results window's label for them) uses "
       "%movename, which is shown there as it stands"},
  };
  // CheckCommentFolder is given a root that holds only EN-Comments, so the cases need nothing else
  // copied.
  TempDir root;
  CopyFromShipped(root, {"EN-Comments"});
  ExpectLineFaults(root, "EN-Comments/", cases, CheckCommentFolder);
}

// A line said twice: a plain list drawn at random, or one text of two move records of a list.
TEST(DataCheckTest, FindsRepeatedLines) {
  // Two repeats are made in one copy and both are expected in a single run.
  TempDir root;
  CopyFromShipped(root, {"EN-Comments"});
  const std::string tired = root.File("EN-Comments/Tired.txt");
  const TStrings original = ReadLines(tired);
  SetLine(tired, 3, "  " + original.at(0) + " ");
  const std::string gnp = root.File("EN-Comments/GnP1.txt");
  const std::string success = SplitFields(ReadLines(gnp).at(0)).at(1);
  SetLine(gnp, 4, "%a1 punches.;" + success + ";%d1 rolls.;0;0;5;10;punch;1;1;0;0;0;0;0");
  const TProblems problems = CheckCommentFolder(root.Folder());
  for (const std::string& expected :
       {std::string("EN-Comments/Tired.txt:4: repeats line 1"),
        "EN-Comments/GnP1.txt:5: field 1 repeats line 1: '" + success + "'"})
    EXPECT_TRUE(Has(problems, expected)) << expected << "\n" << Listed(problems);
}

// Each file is removed from a fresh copy of its own, so every run has exactly one missing file.
TEST(DataCheckTest, FindsMissingCatalogueFiles) {
  // DoctorCheckCuts.txt is never drawn from, yet the catalogue loads it like any other.
  for (const char* file : {"Misc.txt", "DoctorCheckCuts.txt", "KneesOnGroundHead.txt"}) {
    TempDir root;
    CopyFromShipped(root, {"EN-Comments"});
    fs::remove(root.File(std::string("EN-Comments/") + file));
    const TProblems problems = CheckCommentFolder(root.Folder());
    const std::string expected = std::string("EN-Comments/") + file + ": missing";
    EXPECT_TRUE(Has(problems, expected)) << expected << "\n" << Listed(problems);
  }
}

TEST(DataCheckTest, FindsFaultyUtilsLines) {
  // The Messages.txt cases expect a message line to need its parameters and to take no
  // play-by-play macro. The venues cases need three fields with a numeric capacity, and
  // WeightClassPrefix.txt entries must match the class folders.
  const std::vector<LineFault> cases = {
      {"Messages.txt", 13, "%param1 saved.",
       "index 13 (both editors: %param1 (Log, Organization or Referee) saved in %param2 (the "
       "path)) lacks %param2"},
      {"Messages.txt", 3, "%a1 is incomplete.", "uses %a1, which messages never replace"},
      {"venues.txt", 0, "Harborline Arena;many;1", "capacity 'many' is not a number of seats"},
      {"venues.txt", 0, "Harborline Arena;18500", "needs \"name;capacity;region\""},
      {"EventsNames.txt", 0, "Night/Day", "'Night/Day'"},
      {"WeightClassPrefix.txt", 2, "Light", "'Light' is not the class folder LW"},
      {"Names/USA_Names.txt", 0, "", "is empty, yet a random fighter may be named from it"},
  };
  TempDir root;
  // Utils/Names is copied whole, and then only the listed Utils files, which this test treats as
  // all the check reads.
  CopyFromShipped(root, {"Utils/Names"});
  for (const char* file :
       {"Messages.txt", "venues.txt", "EventsNames.txt", "Weight.txt", "FullWeightClass.txt",
        "WeightClassPrefix.txt", "WeightClassBoundaries.txt", "Style.txt", "Tactical.txt",
        "Dirty.txt", "CareerStatus.txt", "Fancy.txt", "Resistance.txt", "Country list.txt",
        "Preferences.txt"})
    fs::copy(fs::path(kRoot) / "Utils" / file, fs::path(root.Folder()) / "Utils" / file);
  // Asserts that the partial copy is clean before any fault is put in, so every later problem
  // comes from the fault. The second call only builds the failure message.
  ASSERT_TRUE(CheckUtilsFolder(root.Folder()).empty()) << Listed(CheckUtilsFolder(root.Folder()));
  ExpectLineFaults(root, "Utils/", cases, CheckUtilsFolder);
}

// The data check holds every Misc.txt and Messages.txt line the code reads by name, and no line
// that has no name: a line named for new code without a requirement here, or a requirement left
// behind by code that no longer reads its line, shows as a difference.
TEST(DataCheckTest, ChecksExactlyTheNamedLines) {
  const auto named = [](const auto& table) {
    std::vector<std::string> lines;
    for (const TNamedLine& n : table)
      lines.push_back(std::to_string(n.Line) + " " + std::string(n.Name));
    return lines;
  };
  // The check's own tables say the line alone; the name is looked up to make a difference
  // readable.
  const auto checked = [](const auto& table, const auto& names, auto line) {
    std::vector<std::string> lines;
    for (const auto& entry : table) {
      std::string name = "(no name)";
      for (const TNamedLine& n : names)
        if (n.Line == line(entry)) name = std::string(n.Name);
      lines.push_back(std::to_string(line(entry)) + " " + name);
    }
    return lines;
  };
  // A Misc.txt requirement for an unnamed line, or a named line without a requirement, makes these
  // vectors differ at that entry.
  EXPECT_EQ(checked(kMiscLinesRead, kMiscLinesNamed, [](const MiscLineRead& r) { return r.Index; }),
            named(kMiscLinesNamed));
  EXPECT_EQ(checked(MessageRequirements, kMessageLinesNamed,
                    [](const TMessageRequirement& r) { return r.Line; }),
            named(kMessageLinesNamed));
  // Each name has a line of its own, in file order, so the required lengths end at the last one.
  const auto ascending = [](const auto& table) {
    return std::adjacent_find(std::begin(table), std::end(table),
                              [](const TNamedLine& a, const TNamedLine& b) {
                                return a.Line >= b.Line;
                              }) == std::end(table);
  };
  EXPECT_TRUE(ascending(kMiscLinesNamed));
  EXPECT_TRUE(ascending(kMessageLinesNamed));
}

// The world's cross references: rosters, champions and referee lists name files that exist.
TEST(DataCheckTest, FindsNamesOfMissingFightersAndReferees) {
  TempDir root;
  CopyFromShipped(root, {"Fighters", "Referees", "Organizations"});
  const std::string organizations = root.File("Organizations/");
  const TStrings files = ListFolder(organizations, "txt");
  ASSERT_FALSE(files.empty());
  // Strips ".txt" from the first organization file. The roster, referee list, champions and event
  // file names are all derived from this base, so "X.txt" gives "Organizations/Fighters/X LW.txt".
  const std::string base = files[0].substr(0, files[0].size() - 4);

  const std::string roster = "Organizations/Fighters/" + base + " LW.txt";
  AddLine(root.File(roster), "Ghost Fighter");
  const std::string refList = "Organizations/RefList/" + base + " Ref.txt";
  AddLine(root.File(refList), "Ghost Referee");
  // A heavyweight named champion of the bantamweights.
  const std::string heavyweight = ListFolder(root.File("Fighters/HW/"), "txt").at(0);
  const std::string champions = "Organizations/Champions/" + base + " Champions.txt";
  // The first line of the champions file is expected to belong to BW, so placing a fighter from
  // Fighters/HW/ there must be reported as a fighter of the wrong class.
  SetLine(root.File(champions), 0, heavyweight.substr(0, heavyweight.size() - 4));

  const std::string card =
      "Organizations/Events/" + ListFolder(root.File("Organizations/Events/"), "txt").at(0);
  // The card line names Ghost Fighter against an existing fighter. Only the missing name is
  // expected to be reported, not the existing opponent.
  AddLine(root.File(card), "Ghost Fighter;" + heavyweight.substr(0, heavyweight.size() - 4) +
                               ";1;60;N/A;The Referee;");

  const TProblems problems = CheckWorld(root.Folder());
  // Each added name was appended, so a file's line count after the edit is the 1-based line the
  // problem must name.
  const size_t cardLine = ReadLines(root.File(card)).size();
  const size_t rosterLine = ReadLines(root.File(roster)).size();
  const size_t refLine = ReadLines(root.File(refList)).size();
  for (const std::string& expected :
       {roster + ":" + std::to_string(rosterLine) +
            ": fighter 'Ghost Fighter' has no fighter file in Fighters/",
        refList + ":" + std::to_string(refLine) +
            ": referee 'Ghost Referee' has no file in Referees/",
        card + ":" + std::to_string(cardLine) + ": fighter 'Ghost Fighter' has no fighter file",
        champions + ":1: champion '" + heavyweight.substr(0, heavyweight.size() - 4) +
            "' is a fighter of HW, not of BW"})
    EXPECT_TRUE(Has(problems, expected)) << expected << "\n" << Listed(problems);
}

TEST(DataCheckTest, FindsFightersAndHistoriesThatDoNotLoadOrAgree) {
  TempDir root;
  CopyFromShipped(root, {"Fighters", "Records", "Referees", "Organizations"});
  const std::string folder = root.File("Fighters/MW/");
  const TStrings names = ListFolder(folder, "txt");
  // At least three fighters are needed: one with a bad number, one with a bad history, and later
  // ones to search for a shared fight.
  ASSERT_GE(names.size(), 3u);
  // A real with a point does not convert; a history line short of a field fails the load too.
  SetLine(folder + names[0], 9, "12.5");
  const std::string second = names[1].substr(0, names[1].size() - 4);
  const std::string history = root.File("Records/" + second + ".txt");
  WriteLines(history, {"only;three;fields"});
  // A fighter that loads but whose ClinchGrappling (line 56) lies outside the attribute scale.
  const std::string lightweight = ListFolder(root.File("Fighters/LW/"), "txt").at(0);
  SetLine(root.File("Fighters/LW/" + lightweight), 55, "25");

  // A fight kept in one history only: the first fight of a later fighter with a history, struck
  // from his opponent's history.
  std::string third;
  TFightResult fight;
  // The search starts at index 2 to skip the two fighters already broken. It stops at the first
  // fighter whose history exists and whose first fight's opponent also has a history, leaving
  // fight holding that first fight.
  for (size_t i = 2; i < names.size() && third.empty(); ++i) {
    const std::string stem = names[i].substr(0, names[i].size() - 4);
    if (!FileExists(root.File("Records/" + stem + ".txt"))) continue;
    fight.FromLine(ReadLines(root.File("Records/" + stem + ".txt")).at(0));
    if (FileExists(root.File("Records/" + fight.Opponent + ".txt"))) third = stem;
  }
  ASSERT_FALSE(third.empty());
  const std::string opponentHistory = root.File("Records/" + fight.Opponent + ".txt");
  TStrings kept;
  // Keeps every line of the opponent's history except the one against third at the same event, so
  // that fight stays only in third's history.
  for (const std::string& line : ReadLines(opponentHistory)) {
    TFightResult theirs;
    theirs.FromLine(line);
    if (theirs.Opponent != third || theirs.Event != fight.Event) kept.push_back(line);
  }
  WriteLines(opponentHistory, kept);

  const TProblems problems = CheckWorld(root.Folder());
  for (const std::string& expected :
       {"Records/" + third + ".txt:1: the fight with '" + fight.Opponent + "' at '" + fight.Event +
            "' is missing from the history of '" + fight.Opponent + "'",
        "Fighters/MW/" + names[0] + ": does not load: \"" + root.File("Fighters/MW/" + names[0]) +
            "\", line 10 should hold a number (with a decimal comma, as 12,5), not '12.5'.",
        "Records/" + second + ".txt:1: does not read: holds 3 of the 17 fields of a fight",
        "Fighters/LW/" + lightweight + ":56: ClinchGrappling 25 is outside 1..20"})
    EXPECT_TRUE(Has(problems, expected)) << expected << "\n" << Listed(problems);
}

}  // namespace
}  // namespace zvk::test
