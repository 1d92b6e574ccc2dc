/*
 * Tests TReferee, a name, six ratings and an opening quote kept as an eight-line text file named
 * after the referee. Loading takes the ratings as written. It stops with an error at the first
 * line that is missing or not a whole number, and keeps what it read before that line. Saving
 * clamps each rating to 1 to 10 in the file only, and refuses names that cannot be a file name.
 */
#include "Referee.h"

#include <gtest/gtest.h>

#include "Errors.h"
#include "Paths.h"
#include "TempDir.h"
#include "TextFile.h"

namespace zvk {
namespace {

TEST(Referee, NewRefereeHasMiddleRatings) {
  const TReferee r;
  EXPECT_EQ(r.Name, "");
  EXPECT_EQ(r.BeginQuote, "");
  for (int rating : {r.TKOAwareness, r.SubmissionAwareness, r.Strictness, r.StandUpTendency,
                     r.BreakClinchTendency, r.Professionalism})
    EXPECT_EQ(rating, 5);
}

TEST(Referee, ClampRatingKeepsOneToTen) {
  const std::pair<int, int> cases[] = {{-4, 1},  {0, 1},   {1, 1},    {5, 5},
                                       {10, 10}, {11, 10}, {1000, 10}};
  for (auto [value, clamped] : cases)
    EXPECT_EQ(TReferee::ClampRating(value), clamped) << value;
}

// Reading leaves out-of-range ratings alone for the engine; the next save brings them in range.
TEST(Referee, ReadsRatingsUnclampedAndSavesThemClamped) {
  test::TempDir dir;
  // The ninth line, extra, is ignored.
  WriteLines(dir.File("Herb.txt"), {"Herb", "0", "11", "-4", "7", "1", "10", "Let's go", "extra"});
  TReferee r;
  r.LoadFromFile(dir.File("Herb.txt"));
  EXPECT_EQ(r.Name, "Herb");
  EXPECT_EQ(r.TKOAwareness, 0);
  EXPECT_EQ(r.SubmissionAwareness, 11);
  EXPECT_EQ(r.Strictness, -4);
  EXPECT_EQ(r.StandUpTendency, 7);
  EXPECT_EQ(r.BreakClinchTendency, 1);
  EXPECT_EQ(r.Professionalism, 10);
  EXPECT_EQ(r.BeginQuote, "Let's go");

  test::TempDir out;
  r.SaveToFolder(out.Folder());
  // Lines end in CR LF. The 0 and the -4 are written as 1 and the 11 as 10; the other ratings are
  // unchanged.
  EXPECT_EQ(ReadBytes(out.File("Herb.txt")),
            "Herb\r\n1\r\n10\r\n1\r\n7\r\n1\r\n10\r\nLet's go\r\n");
  EXPECT_EQ(r.TKOAwareness, 0);  // the record itself is not changed by saving
}

TEST(Referee, EmptyQuoteKeepsEightLines) {
  test::TempDir dir;
  TReferee r;
  r.Name = "Quiet";
  r.SaveToFolder(dir.Folder());
  // The empty quote is still written as the eighth line, so the file reads back.
  EXPECT_EQ(ReadLines(dir.File("Quiet.txt")).size(), 8u);
  TReferee back;
  back.BeginQuote = "old";
  back.LoadFromFile(dir.File("Quiet.txt"));
  EXPECT_EQ(back.BeginQuote, "");
  EXPECT_EQ(back.Name, "Quiet");
}

TEST(Referee, ShortFileFailsAfterReadingWhatItHas) {
  test::TempDir dir;
  WriteLines(dir.File("Short.txt"), {"Short", "1", "2", "3", "4", "5", "6"});
  TReferee r;
  r.BeginQuote = "kept";
  // The name and the six ratings come from the first seven lines before the missing quote raises,
  // and BeginQuote keeps its earlier value.
  try {
    r.LoadFromFile(dir.File("Short.txt"));
    FAIL() << "a 7-line file must not load";
  } catch (const EListError& e) {
    EXPECT_EQ(std::string(e.what()),
              "\"" + dir.File("Short.txt") + "\" ends after line 7; line 8 should hold a text.");
  }
  EXPECT_EQ(r.Name, "Short");
  EXPECT_EQ(r.Professionalism, 6);
  EXPECT_EQ(r.BeginQuote, "kept");
}

TEST(Referee, BadFilesRaise) {
  test::TempDir dir;
  TReferee r;
  EXPECT_THROW(r.LoadFromFile(dir.File("Missing.txt")), EFileError);
  WriteLines(dir.File("Bad.txt"), {"Bad", "1", "2,5", "3", "4", "5", "6", ""});
  try {
    r.LoadFromFile(dir.File("Bad.txt"));
    FAIL() << "a real rating must not load";
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()),
              "\"" + dir.File("Bad.txt") + "\", line 3 should hold a whole number, not '2,5'.");
  }
  // The rating before the bad one was already set when the error was raised.
  EXPECT_EQ(r.TKOAwareness, 1);
}

TEST(Referee, NameThatCannotBeAFileNameWritesNothing) {
  test::TempDir dir;
  for (const char* name : {"", "..", "a/b", "a\\b"}) {
    TReferee r;
    r.Name = name;
    EXPECT_THROW(r.SaveToFolder(dir.Folder()), EFileError) << name;
  }
  EXPECT_TRUE(ListFolder(dir.Folder(), "").empty());
  // The name a/b created no subfolder named a.
  EXPECT_FALSE(DirectoryExists(dir.File("a")));
}

}  // namespace
}  // namespace zvk
