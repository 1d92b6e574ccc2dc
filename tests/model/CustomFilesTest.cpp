/*
 * Checks how play-by-play and card files are named, which card names are refused, how a card's
 * play-by-play is exported to its own folder, the card summary lines, and how saved record files
 * are listed and deleted. Each test works in a test::TempDir and checks the disk afterwards with
 * std::filesystem. The saved-records test shows the call order the code needs: ListSavedRecords
 * takes a snapshot, and DeleteSavedRecords removes only the files named in that snapshot, so a
 * file written between the two calls survives.
 */
#include "CustomFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Errors.h"
#include "TempDir.h"
#include "TextFile.h"

namespace zvk {
namespace {

namespace fs = std::filesystem;

// tm_mon counts from 0 and tm_year from 1900, so Time(3, 7, 2026, 9, 5) stores month 6 and year
// 126; every other field stays zero from the value-initialisation.
std::tm Time(int day, int month, int year, int hour, int minute) {
  std::tm t{};
  t.tm_mday = day;
  t.tm_mon = month - 1;
  t.tm_year = year - 1900;
  t.tm_hour = hour;
  t.tm_min = minute;
  return t;
}

// Fighter1 and Fighter2 are dereferenced at once, so this helper assumes a new TBout already holds
// both fighters.
PBout Bout(const std::string& a, const std::string& b, TStrings pbp) {
  auto bout = std::make_shared<TBout>();
  bout->Fighter1->Name = a;
  bout->Fighter2->Name = b;
  bout->PBPLines = std::move(pbp);
  return bout;
}

TEST(CustomFilesTest, FileNames) {
  const std::tm t = Time(3, 7, 2026, 9, 5);
  // The expected names show zero-padded day-month-year and hour-minute, so 3 July 2026 at 09:05
  // becomes "03-07-2026 09-05".
  EXPECT_EQ(PBPFileName("Ann vs Bea", t), "Ann vs Bea 03-07-2026 09-05.txt");
  EXPECT_EQ(FormattedPBPFileName("Ann", "Bea", t), "Ann vs Bea 03-07-2026 09-05 With Format.txt");
  // The bout number appears both as a prefix and right after the second name, so bout 12 gives "12
  // A vs B12.txt".
  EXPECT_EQ(CardPBPFileName(1, "A", "B"), "1 A vs B1.txt");
  EXPECT_EQ(CardPBPFileName(12, "A", "B"), "12 A vs B12.txt");
}

TEST(CustomFilesTest, CardNames) {
  // An empty text means the name is accepted; each name in the loop must give a problem: empty,
  // "..", either path separator, a tab, or 300 bytes.
  EXPECT_EQ(CardNameProblem("Fight Night 3"), "");
  for (const std::string& name :
       {std::string(), std::string(".."), std::string("A/B"), std::string("A\\B"),
        std::string("Tab\there"), std::string(300, 'x')})
    EXPECT_NE(CardNameProblem(name), "") << name;
}

TEST(CustomFilesTest, CardPBPsOneFileEachNumberedTwice) {
  test::TempDir dir;
  TFightCard card;
  card.Name = "Fight Night";
  card.Bouts = std::make_shared<TBoutList>();
  // The expected file shows leading blank and whitespace-only lines dropped, leading spaces cut
  // but trailing ones kept, the inner blank line kept, trailing blank lines dropped, and each line
  // ended with CRLF.
  card.Bouts->push_back(
      Bout("Ann", "Bea", {"", "  ", "  Round 1  ", "", "Ann beats Jos\xE9.", "", ""}));
  card.Bouts->push_back(Bout("Cid", "Dan", {}));  // not fought yet
  // Nothing has been exported yet, so no existing file is reported.
  EXPECT_TRUE(CardPBPsThatExist(dir.Folder(), card).empty());
  const std::string folder = SaveCardPBPs(dir.Folder(), card);
  // The export folder is the card name inside the given folder, returned with a trailing slash.
  EXPECT_EQ(folder, dir.Folder() + "Fight Night/");
  // Text for people: the engine's Windows-1252 line is written as UTF-8.
  EXPECT_EQ(ReadBytes(folder + "1 Ann vs Bea1.txt"), "Round 1  \r\n\r\nAnn beats Jos\xC3\xA9.\r\n");
  // A bout with no play-by-play still gets an empty file, which is why the folder holds exactly
  // two files.
  EXPECT_EQ(ReadBytes(folder + "2 Cid vs Dan2.txt"), "");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
  // A second export of the card finds both files, so the user is asked before they are replaced.
  fs::remove(folder + "2 Cid vs Dan2.txt");
  // Only files still on disk are reported, as full paths.
  EXPECT_EQ(CardPBPsThatExist(dir.Folder(), card), TStrings{folder + "1 Ann vs Bea1.txt"});
}

TEST(CustomFilesTest, CardPBPsRefusedBeforeAnythingIsWritten) {
  test::TempDir dir;
  TFightCard card;
  card.Bouts = std::make_shared<TBoutList>();
  card.Bouts->push_back(Bout("Ann", "Bea", {"x"}));
  card.Name = "A/B";
  // Both a bad card name and, further down, a bad fighter name throw EFileError; the final check
  // shows neither attempt left anything in the folder.
  EXPECT_THROW(SaveCardPBPs(dir.Folder(), card), EFileError);
  card.Name = "Night";
  card.Bouts->push_back(Bout("Cid", "D/E", {"y"}));
  EXPECT_THROW(SaveCardPBPs(dir.Folder(), card), EFileError);
  EXPECT_TRUE(fs::is_empty(dir.Folder()));
}

TEST(CustomFilesTest, CardSummary) {
  TBoutList bouts = {Bout("Ann", "Bea", {}), Bout("Cid", "Dan", {})};
  bouts[0]->MainEvent = true;
  bouts[0]->ResultText = "Ann by KO";
  // Each line is "X vs Y", then "(Main Event)" or "(Undercard)" from MainEvent, then the
  // ResultText, or "N/A" when it is empty.
  EXPECT_EQ(CardSummaryLines(bouts), (TStrings{"Ann vs Bea (Main Event) Result: Ann by KO",
                                               "Cid vs Dan (Undercard) Result: N/A"}));
  EXPECT_TRUE(CardSummaryLines({}).empty());
}

TEST(CustomFilesTest, DeleteSavedRecordsTakesOnlyTheTextFilesOfTheThreeFolders) {
  test::TempDir dir;
  const std::string records = dir.Folder() + "Records/";
  const std::string organizations = dir.Folder() + "Organizations/";
  const std::string events = organizations + "Events/";
  const std::string orgRecords = organizations + "Records/";
  // Only .txt files directly in Records, Organizations/Records and Organizations/Events count,
  // with the extension matched regardless of case; notes.doc, the .txt directly in Organizations
  // and the one in Custom are decoys.
  for (const std::string& path : {records + "Ann.txt", records + "Bea.TXT", records + "notes.doc",
                                  orgRecords + "Records A.txt", events + "Night A.txt",
                                  organizations + "A.txt", dir.Folder() + "Custom/keep.txt"})
    WriteLines(path, {"x"});
  const TSavedRecords listed = ListSavedRecords(records, organizations, events);
  // Histories holds bare file names rather than full paths.
  EXPECT_EQ(listed.Histories, (TStrings{"Ann.txt", "Bea.TXT"}));
  EXPECT_EQ(listed.Text(), "2 fight histories, 1 organization records file and 1 stored event");
  // A history written after the question was asked is not the user's answer: it stays.
  WriteLines(records + "Cid.txt", {"x"});
  TStrings failed;
  const TSavedRecords deleted = DeleteSavedRecords(listed, records, organizations, events, failed);
  // Four is two histories, one organization records file and one event, all taken from the
  // snapshot.
  EXPECT_EQ(deleted.Count(), 4u);
  EXPECT_TRUE(failed.empty());
  for (const std::string& gone : {records + "Ann.txt", records + "Bea.TXT",
                                  orgRecords + "Records A.txt", events + "Night A.txt"})
    EXPECT_FALSE(fs::exists(gone)) << gone;
  for (const std::string& kept : {records + "notes.doc", records + "Cid.txt",
                                  organizations + "A.txt", dir.Folder() + "Custom/keep.txt"})
    EXPECT_TRUE(fs::exists(kept)) << kept;
  // Missing folders give nothing to delete; a file gone meanwhile is no failure.
  const TSavedRecords none =
      ListSavedRecords(dir.Folder() + "none/", dir.Folder() + "none/", dir.Folder() + "none/");
  EXPECT_EQ(none.Count(), 0u);
  EXPECT_EQ(none.Text(), "nothing");
  // Deleting the same snapshot again finds every file gone: the count is 0 and nothing is added to
  // failed.
  EXPECT_EQ(DeleteSavedRecords(listed, records, organizations, events, failed).Count(), 0u);
  EXPECT_TRUE(failed.empty());
}

TEST(CustomFilesTest, SavedRecordsTextNamesEachKindWithItsCount) {
  const struct {
    TSavedRecords records;
    const char* text;
  } cases[] = {
      {{{"a"}, {}, {}}, "1 fight history"},
      {{{}, {"a", "b"}, {}}, "2 organization records files"},
      {{{"a"}, {}, {"b", "c"}}, "1 fight history and 2 stored events"},
  };
  // The cases show that a kind with no files is left out, a count of one takes the singular, and
  // the kinds present are joined with "and".
  for (const auto& c : cases)
    EXPECT_EQ(c.records.Text(), c.text);
}

}  // namespace
}  // namespace zvk
