#include "Paths.h"

#include <gtest/gtest.h>

#include "Errors.h"
#include "TempDir.h"
#include "TextFile.h"

namespace zvk {
namespace {

TEST(Paths, JoinUsesOneSlash) {
  EXPECT_EQ(JoinPath("a/b/", "c.txt"), "a/b/c.txt");
  EXPECT_EQ(JoinPath("a/b", "c.txt"), "a/b/c.txt");
  EXPECT_EQ(JoinPath("a\\b\\", "\\c.txt"), "a/b/c.txt");
  EXPECT_EQ(JoinPath("", "c.txt"), "c.txt");
  EXPECT_EQ(AsFolder("..\\Utils"), "../Utils/");
}

TEST(Paths, ShownPathResolvesTheProgramFoldersSteps) {
  EXPECT_EQ(ShownPath("/r/ZVK/../Custom/a b.txt"), "/r/Custom/a b.txt");
  EXPECT_EQ(ShownPath("/r/ZVK/../Custom/"), "/r/Custom/");
  EXPECT_EQ(ShownPath("/r/./Utils//Images/x.png"), "/r/Utils/Images/x.png");
  EXPECT_EQ(ShownPath(""), "");
}

TEST(Paths, FindsADataFileWithoutRegardToCase) {
  test::TempDir dir;
  WriteLines(dir.File("Weight.TXT"), {"x"});
  EXPECT_EQ(FindDataFile(dir.Folder(), "weight.txt"), dir.File("Weight.TXT"));
  EXPECT_EQ(FindDataFile(dir.Folder(), "Weight.TXT"), dir.File("Weight.TXT"));
  EXPECT_EQ(FindDataFile(dir.Folder(), "none.txt"), dir.File("none.txt"));
  EXPECT_EQ(FindDataFile(dir.File("missing/"), "a.txt"), dir.File("missing/a.txt"));
}

TEST(Paths, ListsRegularFilesByExtensionSortedWithoutCase) {
  test::TempDir dir;
  for (const char* name : {"b.txt", "A.TXT", "c.Txt", "d.dat", "e.txt.bak"})
    WriteLines(dir.File(name), {});
  std::filesystem::create_directories(dir.File("folder.txt"));
  EXPECT_EQ(ListFolder(dir.Folder(), "txt"), (std::vector<std::string>{"A.TXT", "b.txt", "c.Txt"}));
  EXPECT_EQ(ListFolder(dir.Folder(), "").size(), 5u);
  EXPECT_TRUE(ListFolder(dir.File("missing/"), "txt").empty());
}

TEST(Paths, RefusesUnsafeFileNames) {
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "tab\there", "../x"}) {
    EXPECT_FALSE(IsSafeFileName(bad)) << bad;
    EXPECT_THROW(CheckFileName(bad), EFileError) << bad;
  }
  for (const char* good : {"John Doe", "K.O. King", "Caf\xe9", "a..b"})
    EXPECT_TRUE(IsSafeFileName(good)) << good;
}

}  // namespace
}  // namespace zvk
