#include "TextFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Errors.h"
#include "Paths.h"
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
  for (const auto& c : cases) {
    EXPECT_EQ(SplitLines(c.bytes), c.lines) << c.bytes;
    EXPECT_EQ(CountLines(c.bytes), c.lines.size()) << c.bytes;
    // Only the lines asked for are made; the rest of the bytes is never split.
    for (size_t keep = 0; keep <= c.lines.size() + 1; ++keep) {
      const TStrings first(c.lines.begin(), c.lines.begin() + std::min(keep, c.lines.size()));
      EXPECT_EQ(SplitLines(c.bytes, keep), first) << c.bytes << " keep " << keep;
    }
  }
}

// Each kind of data file has a length it cannot reach: a longer file is refused with a message
// naming it and its kind before it is read (by its size) or split (by its lines), and a
// positional kind's reader keeps only the lines it uses.
TEST(TextFile, AFileFarLongerThanItsKindIsRefusedBeforeItIsSplit) {
  test::TempDir dir;
  constexpr TFileKind kTiny{"tiny file", 16, 3, kAllLines};
  constexpr TFileKind kFirstTwo{"two-line file", 1024, kAllLines, 2};
  WriteBytes(dir.File("big.txt"), std::string(17, 'x'));
  WriteBytes(dir.File("tall.txt"), "\n\n\n\n");
  WriteBytes(dir.File("fits.txt"), "a\nb\nc\n");
  WriteBytes(dir.File("long.txt"), "a\nb\nc\nd\n");

  struct Case {
    const char* file;
    const TFileKind& kind;
    const char* refusal;  // empty: read
    TStrings lines;
  };
  const Case cases[] = {
      {"big.txt", kTiny, "far longer than a tiny file can be (more than 16 bytes)", {}},
      {"tall.txt", kTiny, "far longer than a tiny file can be (more than 3 lines)", {}},
      {"fits.txt", kTiny, "", {"a", "b", "c"}},
      {"long.txt", kFirstTwo, "", {"a", "b"}},
      {"big.txt", kAnyTextFile, "", {std::string(17, 'x')}},
  };
  for (const Case& c : cases) {
    const std::string path = dir.File(c.file);
    TStrings lines{"kept"};
    if (*c.refusal) {
      try {
        ReadLines(path, c.kind);
        ADD_FAILURE() << c.file;
      } catch (const EFileError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
      }
      EXPECT_THROW(ReadLinesIfPresent(path, lines, c.kind), EFileError) << c.file;
      EXPECT_EQ(lines, TStrings{"kept"}) << c.file;
    } else {
      EXPECT_EQ(ReadLines(path, c.kind), c.lines) << c.file;
      ASSERT_TRUE(ReadLinesIfPresent(path, lines, c.kind)) << c.file;
      EXPECT_EQ(lines, c.lines) << c.file;
    }
  }
  EXPECT_THROW(ReadBytes(dir.File("big.txt"), 16), EFileError);
  EXPECT_EQ(ReadBytes(dir.File("big.txt"), 17), std::string(17, 'x'));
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

// A data file kept elsewhere and linked into the data root stays linked: the save writes the file
// the link names (through a link to a link, or to a file still missing), never a plain file over
// the link.
TEST(TextFile, ASaveOverASymbolicLinkWritesThroughIt) {
  test::TempDir dir;
  namespace fs = std::filesystem;
  fs::create_directories(dir.File("elsewhere"));
  const std::string kept = dir.File("elsewhere/MFL.txt");
  WriteLines(kept, {"old"});
  fs::create_symlink("elsewhere/MFL.txt", dir.File("Link.txt"));  // relative to the link's folder
  fs::create_symlink(dir.File("Link.txt"), dir.File("LinkToLink.txt"));
  fs::create_symlink("elsewhere/New.txt", dir.File("Dangling.txt"));

  WriteLines(dir.File("LinkToLink.txt"), {"through two links"});
  WriteFileSet({{dir.File("Link.txt"), "set\r\n"}, {dir.File("Dangling.txt"), "new\r\n"}});

  for (const char* link : {"Link.txt", "LinkToLink.txt", "Dangling.txt"})
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.File(link)))) << link;
  EXPECT_EQ(ReadLines(kept), TStrings{"set"});
  EXPECT_EQ(ReadLines(dir.File("elsewhere/New.txt")), TStrings{"new"});
  // No temporary file is left beside the links or the files.
  const auto entries = [](const std::string& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
  };
  EXPECT_EQ(entries(dir.Folder()), 4);  // the three links and the folder
  EXPECT_EQ(entries(dir.File("elsewhere")), 2);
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

// Every name in dir, temporary files included.
TStrings Entries(const test::TempDir& dir) {
  TStrings names;
  for (const auto& e : std::filesystem::directory_iterator(dir.Folder()))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(TextFile, AFileSetIsRenamedOnlyWhenEveryFileWasWritten) {
  test::TempDir dir;
  WriteLines(dir.File("a.txt"), {"old a"});
  WriteLines(dir.File("b.txt"), {"old b"});
  WriteLines(dir.File("plain"), {"a file, not a folder"});
  // The third file cannot be written (its folder is a file): neither of the others changes.
  const std::vector<TFileContents> broken = {{dir.File("a.txt"), "new a\r\n"},
                                             {dir.File("b.txt"), "new b\r\n"},
                                             {dir.File("plain/c.txt"), "c\r\n"}};
  EXPECT_THROW(WriteFileSet(broken), EFileError);
  EXPECT_EQ(ReadLines(dir.File("a.txt")), TStrings{"old a"});
  EXPECT_EQ(ReadLines(dir.File("b.txt")), TStrings{"old b"});
  EXPECT_EQ(Entries(dir), (TStrings{"a.txt", "b.txt", "plain"}));

  WriteFileSet({{dir.File("a.txt"), "new a\r\n"}, {dir.File("sub/b.txt"), "new b\r\n"}});
  EXPECT_EQ(ReadLines(dir.File("a.txt")), TStrings{"new a"});
  EXPECT_EQ(ReadLines(dir.File("sub/b.txt")), TStrings{"new b"});
}

// A process killed during a save leaves its temporary file; the next save into that folder removes
// it, unless its owner still runs (a save in progress). Listings never show one.
TEST(TextFile, TemporaryFilesOfKilledSavesAreRemovedAndNeverListed) {
  test::TempDir dir;
  // No process has a pid past the kernel's limit (at most 2^22).
  const std::string stale = "f.txt.~999999999-3.tmp";
  const std::string running = "f.txt.~1-0.tmp";  // init runs for ever
  const std::string own = "g.txt.~" + std::to_string(::getpid()) + "-123456.tmp";
  for (const std::string& name : {stale, running, own, std::string("f.txt.~x-1.tmp")})
    std::ofstream(dir.File(name)) << "partial";  // as a killed save leaves it
  EXPECT_EQ(ListFolder(dir.Folder(), ""), TStrings{"f.txt.~x-1.tmp"});  // not a save's name
  EXPECT_TRUE(ListFolder(dir.Folder(), "tmp") == TStrings{"f.txt.~x-1.tmp"});

  WriteLines(dir.File("other.txt"), {"saved"});
  EXPECT_EQ(Entries(dir), (TStrings{"f.txt.~1-0.tmp", "f.txt.~x-1.tmp", own, "other.txt"}));
}

// An older version wrote a file of a name under the name's Windows-1252 bytes, and the readers
// still find it there when the name's own file is missing. A save of the name replaces that file:
// the new file is written under the name's UTF-8, and the old one goes once it stands. Where the
// name's own file exists, or the older bytes could be another name's UTF-8, the old file is
// another's and stays.
TEST(TextFile, ASaveOverAnOlderVersionsFileOfTheNameReplacesIt) {
  struct Case {
    const char* what;
    std::string name;                 // Windows-1252
    std::vector<std::string> before;  // file names on the disk before the save
    std::vector<std::string> after;
  };
  const std::string own = FileNameOf("Jos\xE9.txt");  // "José.txt"
  const Case cases[] = {
      {"older file alone", "Jos\xE9", {"Jos\xE9.txt"}, {own}},
      {"older file in other case", "Jos\xE9", {"JOS\xE9.txt"}, {own}},
      {"own file beside it", "Jos\xE9", {"Jos\xE9.txt", own}, {"Jos\xE9.txt", own}},
      // "Ã©" in Windows-1252: its UTF-8 taken back byte for byte is "é", another name's file.
      {"older bytes are UTF-8",
       "\xC3\xA9",
       {"\xC3\xA9.txt"},
       {"\xC3\xA9.txt", FileNameOf("\xC3\xA9.txt")}},
      {"ASCII name", "Ann", {"ann.txt"}, {"Ann.txt", "ann.txt"}},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    for (const std::string& name : c.before)
      std::ofstream(dir.File(name)) << "old\r\n";
    WriteLines(dir.File(FileNameOf(c.name + ".txt")), {"new"});
    std::vector<std::string> after = c.after;
    std::sort(after.begin(), after.end());
    EXPECT_EQ(Entries(dir), after) << c.what;
    EXPECT_EQ(ReadLines(dir.File(FileNameOf(c.name + ".txt"))), TStrings{"new"}) << c.what;
  }
}

TEST(TextFile, TemporaryFileNames) {
  long long owner = 0;
  EXPECT_TRUE(IsTemporaryFileName("Ann Alpha.txt.~4242-17.tmp", &owner));
  EXPECT_EQ(owner, 4242);
  EXPECT_TRUE(IsTemporaryFileName("x.~9999999999-4294967295.tmp"));
  for (const char* name : {"Ann Alpha.txt", "a.tmp", "a.~-1.tmp", "a.~1-.tmp", "a.~1-2.TMP",
                           "a.~12345678901-1.tmp", "a.~1_2.tmp", "a.~1-2.tmp.txt", ".~1-2.tm"})
    EXPECT_FALSE(IsTemporaryFileName(name)) << name;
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
