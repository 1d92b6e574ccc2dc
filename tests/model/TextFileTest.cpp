#include "TextFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "Errors.h"
#include "SplitStrings.h"
#include "TempDir.h"

namespace zvk {
namespace {

TEST(SplitLines, AcceptsEveryLineEndAndAddsNoLineForAFinalEnd) {
  struct Case {
    std::string bytes;
    TStrings lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},  // LF then a lone CR: two line ends
      {"\r\n", {""}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SplitLines(c.bytes), c.lines) << c.bytes;
}

TEST(TextFile, WritesCrLfAfterEveryLineAndReadsBack) {
  test::TempDir dir;
  const std::string path = dir.File("sub/folder/file.txt");  // missing folders are created
  WriteLines(path, {"Caf\xe9", "", "last"});
  EXPECT_EQ(ReadBytes(path), "Caf\xe9\r\n\r\nlast\r\n");
  EXPECT_EQ(ReadLines(path), (TStrings{"Caf\xe9", "", "last"}));
}

TEST(TextFile, SaveReplacesTheFileAndLeavesNoTemporaryFile) {
  test::TempDir dir;
  const std::string path = dir.File("f.txt");
  WriteLines(path, {"one", "two", "three"});
  WriteLines(path, {"four"});
  EXPECT_EQ(ReadLines(path), TStrings{"four"});
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.Folder()))
    ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(TextFile, FailedSaveRaisesAndKeepsTheOldFile) {
  test::TempDir dir;
  const std::string path = dir.File("f.txt");
  WriteLines(path, {"kept"});
  // A folder where the file should go cannot be replaced by a file.
  std::filesystem::create_directories(dir.File("blocked"));
  EXPECT_THROW(WriteLines(dir.File("blocked"), {"x"}), EFileError);
  EXPECT_EQ(ReadLines(path), TStrings{"kept"});
}

TEST(TextFile, MissingFileRaisesAnErrorNamingIt) {
  try {
    ReadLines("/nonexistent/zvk/file.txt");
    FAIL();
  } catch (const EFileError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/zvk/file.txt"), std::string::npos);
  }
}

TEST(TextFile, ReadIfPresentTellsAMissingFileFromAnUnreadableOne) {
  test::TempDir dir;
  TStrings lines{"kept"};
  EXPECT_FALSE(ReadLinesIfPresent(dir.File("none.txt"), lines));
  EXPECT_FALSE(ReadLinesIfPresent(dir.File("no/folder/none.txt"), lines));
  std::filesystem::create_directories(dir.File("folder.txt"));
  EXPECT_FALSE(ReadLinesIfPresent(dir.File("folder.txt"), lines));
  EXPECT_EQ(lines, TStrings{"kept"});

  WriteLines(dir.File("f.txt"), {"a", "b"});
  ASSERT_TRUE(ReadLinesIfPresent(dir.File("f.txt"), lines));
  EXPECT_EQ(lines, (TStrings{"a", "b"}));

  WriteLines(dir.File("empty.txt"), {});
  ASSERT_TRUE(ReadLinesIfPresent(dir.File("empty.txt"), lines));
  EXPECT_TRUE(lines.empty());

  if (::geteuid() != 0) {  // root reads whatever the mode says
    std::filesystem::permissions(dir.File("f.txt"), std::filesystem::perms::none);
    EXPECT_THROW(ReadLinesIfPresent(dir.File("f.txt"), lines), EFileError);
  }
}

TEST(TextFile, LineAtRaisesTheListIndexMessage) {
  TStrings lines{"a", "b"};
  EXPECT_EQ(LineAt(lines, 1), "b");
  try {
    LineAt(lines, 53);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (53)");
  }
  EXPECT_THROW(LineAt(lines, -1), EListError);
}

}  // namespace
}  // namespace zvk
