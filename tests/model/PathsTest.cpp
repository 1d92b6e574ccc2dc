/*
 * Checks the path and file-name helpers: joining folders and names, resolving paths for display,
 * finding files without regard to case or to the older single-byte name encoding, listing folders
 * and refusing unsafe names. Names in the program are Windows-1252 text while the file system
 * holds UTF-8, so several tests check the conversion both ways. Tests that touch disk write into a
 * test::TempDir and compare against paths it builds.
 */
#include "Paths.h"

#include <gtest/gtest.h>

#include "Errors.h"
#include "TempDir.h"
#include "TextFile.h"

namespace zvk {
namespace {

// Backslashes become slashes and exactly one slash joins folder and name; an empty folder leaves
// the bare name.
TEST(Paths, JoinUsesOneSlash) {
  EXPECT_EQ(JoinPath("a/b/", "c.txt"), "a/b/c.txt");
  EXPECT_EQ(JoinPath("a/b", "c.txt"), "a/b/c.txt");
  EXPECT_EQ(JoinPath("a\\b\\", "\\c.txt"), "a/b/c.txt");
  EXPECT_EQ(JoinPath("", "c.txt"), "c.txt");
  // AsFolder also converts backslashes and adds the trailing slash.
  EXPECT_EQ(AsFolder("..\\Utils"), "../Utils/");
}

// "." steps, ".." steps and doubled slashes are removed, and a trailing slash is kept.
TEST(Paths, ShownPathResolvesTheProgramFoldersSteps) {
  EXPECT_EQ(ShownPath("/r/ZVK/../Custom/a b.txt"), "/r/Custom/a b.txt");
  EXPECT_EQ(ShownPath("/r/ZVK/../Custom/"), "/r/Custom/");
  EXPECT_EQ(ShownPath("/r/./Utils//Images/x.png"), "/r/Utils/Images/x.png");
  EXPECT_EQ(ShownPath(""), "");
  EXPECT_EQ(ShownPath("/r/Organizations/../Organizations/MFL.txt"), "/r/Organizations/MFL.txt");
  // Messages are Windows-1252 text: the file system's UTF-8 is converted.
  EXPECT_EQ(ShownPath("/M\xC3\xBCller/./Records/a.txt"), "/M\xFCller/Records/a.txt");
}

// The first two lookups differ only in case and both return the stored file name. When nothing
// matches, the asked name is joined to the folder as given, even if the folder itself is missing.
TEST(Paths, FindsADataFileWithoutRegardToCase) {
  test::TempDir dir;
  WriteLines(dir.File("Weight.TXT"), {"x"});
  EXPECT_EQ(FindDataFile(dir.Folder(), "weight.txt"), dir.File("Weight.TXT"));
  EXPECT_EQ(FindDataFile(dir.Folder(), "Weight.TXT"), dir.File("Weight.TXT"));
  EXPECT_EQ(FindDataFile(dir.Folder(), "none.txt"), dir.File("none.txt"));
  EXPECT_EQ(FindDataFile(dir.File("missing/"), "a.txt"), dir.File("missing/a.txt"));
}

// Only regular files whose extension matches without regard to case are listed, sorted case-blind:
// "e.txt.bak" and the folder "folder.txt" are left out. An empty extension lists all five regular
// files, and a missing folder gives an empty list.
TEST(Paths, ListsRegularFilesByExtensionSortedWithoutCase) {
  test::TempDir dir;
  for (const char* name : {"b.txt", "A.TXT", "c.Txt", "d.dat", "e.txt.bak"})
    WriteLines(dir.File(name), {});
  std::filesystem::create_directories(dir.File("folder.txt"));
  EXPECT_EQ(ListFolder(dir.Folder(), "txt"), (std::vector<std::string>{"A.TXT", "b.txt", "c.Txt"}));
  EXPECT_EQ(ListFolder(dir.Folder(), "").size(), 5u);
  EXPECT_TRUE(ListFolder(dir.File("missing/"), "txt").empty());
}

TEST(Paths, NamesBecomeFileNamesInTheFileSystemsEncoding) {
  EXPECT_EQ(FileNameOf("Ana Ruiz.txt"), "Ana Ruiz.txt");
  EXPECT_EQ(FileNameOf("Jos\xE9 Ald\xE3o.txt"), "Jos\xC3\xA9 Ald\xC3\xA3o.txt");
  EXPECT_EQ(NameOfFile("Jos\xC3\xA9 Ald\xC3\xA3o"), "Jos\xE9 Ald\xE3o");
  // The length bound counts the bytes the file system stores: 114 accented letters make 228.
  const std::string accented(114, '\xE9');
  // 112 accented letters plus ".txt" stores as 2 * 112 + 4 = 228 bytes and passes, while all 114
  // plus ".txt" stores as 232 bytes and is refused.
  EXPECT_EQ(FileNameProblem(accented, accented.substr(0, 112) + ".txt"), "");
  EXPECT_NE(FileNameProblem(accented, accented + ".txt"), "");
}

// FindNamedFile matches the UTF-8 form without regard to case, then the older single-byte form;
// with no file it returns the UTF-8 path. TFolderIndex::FindNamed returns an empty string in that
// case instead.
TEST(Paths, FindsTheFileOfANameUnderItsOwnOrItsOlderName) {
  test::TempDir dir;
  WriteLines(dir.File("Jos\xC3\xA9 Ald\xC3\xA3o.txt"), {"new"});
  WriteLines(dir.File("M\xFCller.txt"), {"older"});  // written by an older version
  const TFolderIndex index(dir.Folder());
  struct Case {
    std::string name, found;
  } cases[] = {
      {"Jos\xE9 Ald\xE3o.txt", dir.File("Jos\xC3\xA9 Ald\xC3\xA3o.txt")},
      {"jos\xE9 ald\xE3o.TXT", dir.File("Jos\xC3\xA9 Ald\xC3\xA3o.txt")},
      {"M\xFCller.txt", dir.File("M\xFCller.txt")},
      {"Nobody.txt", dir.File("Nobody.txt")},
      {"N\xF8"
       "body.txt",
       dir.File("N\xC3\xB8"
                "body.txt")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindNamedFile(dir.Folder(), c.name), c.found) << c.name;
    EXPECT_EQ(index.FindNamed(c.name), FileExists(c.found) ? c.found : "") << c.name;
  }
}

// The whole names "." and ".." and any slash, backslash or tab are refused, while "a..b" and
// accented names pass; CheckFileName throws EFileError wherever IsSafeFileName is false.
TEST(Paths, RefusesUnsafeFileNames) {
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "tab\there", "../x"}) {
    EXPECT_FALSE(IsSafeFileName(bad)) << bad;
    EXPECT_THROW(CheckFileName(bad), EFileError) << bad;
  }
  for (const char* good : {"John Doe", "K.O. King", "Caf\xe9", "a..b"})
    EXPECT_TRUE(IsSafeFileName(good)) << good;
}

// A fighter's photo or an acronym's logo: a name that cannot be a file name reads nothing, so
// "../x" never reaches a picture outside the folder.
TEST(Paths, PicturePathsGoThroughTheFileNameCheck) {
  // Photos get ".jpg" and flags ".bmp", with the name converted to UTF-8; a refused name gives an
  // empty path.
  EXPECT_EQ(PicturePath("/d/Pics/", "Ana Ruiz"), "/d/Pics/Ana Ruiz.jpg");
  EXPECT_EQ(PicturePath("/d/Pics/", "Caf\xe9"), "/d/Pics/Caf\xc3\xa9.jpg");
  // A flag under Utils/Flags, whether or not the folder string ends with '/'.
  EXPECT_EQ(FlagPicturePath("/d/Utils/", "Per\xfa"), "/d/Utils/Flags/Per\xc3\xba.bmp");
  EXPECT_EQ(FlagPicturePath("/d/Utils", "USA"), "/d/Utils/Flags/USA.bmp");
  for (const char* bad : {"", "..", "../Utils/secret", "a/b", "a\\b"})
    EXPECT_EQ(PicturePath("/d/Pics/", bad), "") << bad;
}

}  // namespace
}  // namespace zvk
