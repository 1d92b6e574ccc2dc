/*
 * Tests how the referee files in one folder become grid rows and go back to disk.
 * LoadRefereeFolder reads each .txt file into a TReferee and collects a message for each file that
 * does not read; when asked, it also collects the names of those files. RefereeRowsOf ticks each
 * row whose name the organization lists, comparing without case. SaveRefereeRows writes every
 * row's file and rebuilds the list from the ticked rows plus the skipped names the list already
 * held. It checks every name before it writes anything.
 */
#include "RefereeRows.h"

#include <gtest/gtest.h>

#include "Errors.h"
#include "Organization.h"
#include "Paths.h"
#include "TempDir.h"
#include "TextFile.h"

namespace zvk {
namespace {

// Writes the eight-line layout of a referee file: the name, six ratings 1 to 6 in order, then the
// opening quote, which may be empty.
void WriteReferee(const test::TempDir& dir, const std::string& name, const std::string& quote) {
  WriteLines(dir.File(name + ".txt"), {name, "1", "2", "3", "4", "5", "6", quote});
}

TEST(RefereeRows, TheFolderLoadsInListingOrder) {
  test::TempDir dir;
  WriteReferee(dir, "walter", "");
  WriteReferee(dir, "Anna", "Fight!");
  // This is not a .txt file, so it is neither loaded nor reported as a failure.
  WriteBytes(dir.File("notes.doc"), "not a referee");
  TStrings failures;
  const std::vector<TReferee> referees = LoadRefereeFolder(dir.Folder(), failures);
  EXPECT_TRUE(failures.empty());
  ASSERT_EQ(referees.size(), 2u);
  EXPECT_EQ(referees[0].Name, "Anna");
  EXPECT_EQ(referees[0].BeginQuote, "Fight!");
  // Strictness is the third rating, so it reads the 3 that WriteReferee puts on the file's fourth
  // line.
  EXPECT_EQ(referees[0].Strictness, 3);
  EXPECT_EQ(referees[1].Name, "walter");
}

// A broken file is skipped with a text naming it and the line; the other referees load.
TEST(RefereeRows, ABrokenFileIsSkippedAndNamed) {
  struct Case {
    TStrings bert;
    std::string failure;
  } cases[] = {
      {{"Bert", "x"}, "Bert.txt\", line 2 should hold a whole number, not 'x'."},
      {{"Bert", "1"}, "Bert.txt\" ends after line 2; line 3 should hold a whole number."},
      {{}, "Bert.txt\" is empty; line 1 should hold a text."},
  };
  // Bert sorts between Anna and Carl, so Carl at index 1 shows that the broken file left no gap.
  for (const Case& c : cases) {
    test::TempDir dir;
    WriteReferee(dir, "Anna", "");
    WriteReferee(dir, "Carl", "");
    WriteLines(dir.File("Bert.txt"), c.bert);
    TStrings failures;
    const std::vector<TReferee> referees = LoadRefereeFolder(dir.Folder(), failures);
    ASSERT_EQ(referees.size(), 2u);
    EXPECT_EQ(referees[1].Name, "Carl");
    ASSERT_EQ(failures.size(), 1u);
    // dir.File prefixes the folder to the case's text, so the message is a quote, the full path of
    // Bert.txt, a closing quote and the rest.
    EXPECT_EQ(failures[0], "\"" + dir.File(c.failure));
  }
  TStrings failures;
  EXPECT_TRUE(LoadRefereeFolder(test::TempDir().Folder() + "missing/", failures).empty());
  EXPECT_TRUE(failures.empty());
}

TEST(RefereeRows, RowsAreTickedForTheOrganizationsReferees) {
  TOrganization o;
  // Lower-case anna still ticks the row named Anna, because names are compared without case.
  o.Referees = {"anna", "Bert"};
  std::vector<TReferee> referees(3);
  referees[0].Name = "Anna";
  referees[1].Name = "Carl";
  referees[2].Name = "Bert";
  const TRefereeRows rows = RefereeRowsOf(referees, o);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0].WorksForOrganization);
  EXPECT_FALSE(rows[1].WorksForOrganization);
  EXPECT_TRUE(rows[2].WorksForOrganization);
  EXPECT_TRUE(IsOrganizationReferee(o, "BERT"));
  EXPECT_FALSE(IsOrganizationReferee(o, ""));
}

TEST(RefereeRows, SavingWritesEveryRowAndTheTickedNames) {
  test::TempDir dir;
  WriteReferee(dir, "Anna", "Let's go");
  WriteReferee(dir, "Bert", "");
  TOrganization o;
  o.Referees = {"Old"};
  TStrings failures;
  TRefereeRows rows = RefereeRowsOf(LoadRefereeFolder(dir.Folder(), failures), o);
  rows[0].WorksForOrganization = true;
  // These ratings are out of range on purpose: the saved file below holds 1 for the 0 and 10 for
  // the 15.
  rows[0].Referee.TKOAwareness = 0;
  rows[0].Referee.Professionalism = 15;
  rows[1].Referee.Name = "Bertram";  // renamed in the grid
  rows[1].WorksForOrganization = true;

  SaveRefereeRows(rows, dir.Folder(), o);
  // The list now holds the ticked rows' names as the rows spell them. Old had no row, so it is
  // gone.
  EXPECT_EQ(o.Referees, (TStrings{"Anna", "Bertram"}));
  EXPECT_EQ(ReadLines(dir.File("Anna.txt")),
            (TStrings{"Anna", "1", "2", "3", "4", "5", "10", "Let's go"}));
  EXPECT_EQ(ReadLines(dir.File("Bertram.txt"))[0], "Bertram");
  EXPECT_TRUE(FileExists(dir.File("Bert.txt")));  // the old name's file stays

  rows[0].WorksForOrganization = false;
  rows[1].WorksForOrganization = false;
  SaveRefereeRows(rows, dir.Folder(), o);
  EXPECT_TRUE(o.Referees.empty());
}

// A referee whose file did not read is not in the grid, so the grid cannot take him off the
// organization's list: the save keeps him there (his file untouched) and adds no one else.
TEST(RefereeRows, ASkippedRefereeKeepsHisPlaceOnTheList) {
  test::TempDir dir;
  WriteReferee(dir, "Anna", "");
  WriteReferee(dir, "Carl", "");
  WriteLines(dir.File("Bert.txt"), {"Bert", "x"});
  WriteLines(dir.File("Dora.txt"), {"Dora"});
  TOrganization o;
  o.Referees = {"bert", "Anna", "Carl"};
  TStrings failures, skipped;
  // The third argument collects the names of the files that failed. Bert's second line is not a
  // number, and Dora's file stops after the name.
  TRefereeRows rows = RefereeRowsOf(LoadRefereeFolder(dir.Folder(), failures, &skipped), o);
  EXPECT_EQ(failures.size(), 2u);
  EXPECT_EQ(skipped, (TStrings{"Bert", "Dora"}));
  ASSERT_EQ(rows.size(), 2u);
  rows[1].WorksForOrganization = false;  // Carl leaves

  SaveRefereeRows(rows, dir.Folder(), o, skipped);
  // Anna stays, Carl is dropped, and the skipped bert keeps his place with the case the list held.
  EXPECT_EQ(o.Referees, (TStrings{"Anna", "bert"}));  // Dora was never his organization's
  EXPECT_EQ(ReadLines(dir.File("Bert.txt")), (TStrings{"Bert", "x"}));

  // A row renamed to the skipped name is listed once.
  rows[0].Referee.Name = "Bert";
  // The row and the skipped name match without case, so Bert is listed once, spelled as the row
  // gives it.
  SaveRefereeRows(rows, dir.Folder(), o, skipped);
  EXPECT_EQ(o.Referees, TStrings{"Bert"});
}

TEST(RefereeRows, ANameThatCannotBeAFileNameStopsTheSaveBeforeAnyWrite) {
  // Each of these is refused as a file name: an empty name, a parent reference, a path separator
  // and a tab.
  for (const char* bad : {"", "..", "A/B", "Tab\tName"}) {
    test::TempDir dir;
    TOrganization o;
    o.Referees = {"Old"};
    TRefereeRows rows(2);
    rows[0].Referee.Name = "Anna";
    rows[0].WorksForOrganization = true;
    rows[1].Referee.Name = bad;
    // Anna's valid row comes first, yet nothing is written, so every name is checked before the
    // first write.
    EXPECT_THROW(SaveRefereeRows(rows, dir.Folder(), o), EFileError) << bad;
    EXPECT_EQ(o.Referees, TStrings{"Old"}) << bad;
    EXPECT_TRUE(ListFolder(dir.Folder(), "").empty()) << bad;
  }
}

TEST(RefereeRows, AFileThatFailsToSaveLeavesTheListAsItWas) {
  test::TempDir dir;
  // A folder named Anna.txt makes the write of Anna's file fail.
  ForceDirectories(dir.File("Anna.txt"));  // a folder where the file should go
  TOrganization o;
  o.Referees = {"Old"};
  TRefereeRows rows(1);
  rows[0].Referee.Name = "Anna";
  rows[0].WorksForOrganization = true;
  EXPECT_THROW(SaveRefereeRows(rows, dir.Folder(), o), EFileError);
  EXPECT_EQ(o.Referees, TStrings{"Old"});
}

}  // namespace
}  // namespace zvk
