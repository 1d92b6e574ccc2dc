/*
 * Tests CheckRequiredFiles against a private copy of the shipped Utils and EN-Comments folders.
 * Each test copies them into a fresh writable root and removes or shortens files. It then builds
 * TApplicationUtils over that root, loads the comments and collects the problems. Each problem
 * holds the file's shown path, what is wrong and whether it is fatal. RequiredFilesReport turns a
 * list of problems into text.
 */
#include "RequiredFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ApplicationUtils.h"
#include "Paths.h"
#include "TextFile.h"
#include "WritableRoot.h"

namespace zvk {
namespace {

// The shipped Utils and comment folders in a root of the test's own.
struct RequiredFilesRoot {
  test::WritableRoot root;
  RequiredFilesRoot() {
    // The copy is recursive, so every test starts from the full shipped set and breaks only its
    // own copy.
    for (const char* folder : {"Utils", "EN-Comments"})
      std::filesystem::copy(std::string(ZVK_DATA_ROOT) + "/" + folder, root.Path(folder),
                            std::filesystem::copy_options::recursive);
  }
  std::vector<TRequiredFileProblem> Check() const {
    TApplicationUtils utils(root.program, nullptr, false);
    // The comments are loaded before the check, which is handed these utils.
    utils.LoadComments();
    return CheckRequiredFiles(utils);
  }
  // Keeps the first n lines of a file.
  void Cut(const std::string& relative, size_t n) const {
    TStrings lines = ReadLines(root.Path(relative));
    // Shrinking drops the tail of the file. A cut to 0 leaves an empty file, which the check
    // reports as empty rather than missing.
    lines.resize(n);
    WriteLines(root.Path(relative), lines);
  }
  void Remove(const std::string& relative) const { std::filesystem::remove(root.Path(relative)); }
};

TEST(RequiredFiles, TheShippedRootLacksNothing) {
  RequiredFilesRoot r;
  EXPECT_TRUE(r.Check().empty()) << RequiredFilesReport(r.Check());
}

TEST(RequiredFiles, EachMissingOrShortFileIsNamedWithWhatFollows) {
  struct Case {
    const char* file;
    std::function<void(const RequiredFilesRoot&)> breakIt;
    const char* problem;
    bool fatal;
  };
  // Only Misc.txt is fatal here, and it needs 121 lines. A count of 1 is written as "line", not
  // "lines".
  const Case cases[] = {
      {"EN-Comments/Misc.txt", [](auto& r) { r.Remove("EN-Comments/Misc.txt"); }, "is missing",
       true},
      {"EN-Comments/Misc.txt", [](auto& r) { r.Cut("EN-Comments/Misc.txt", 91); },
       "holds 91 lines; 121 are needed", true},
      {"EN-Comments/Misc.txt", [](auto& r) { r.Cut("EN-Comments/Misc.txt", 0); }, "is empty", true},
      {"Utils/Weight.txt", [](auto& r) { r.Remove("Utils/Weight.txt"); }, "is missing", false},
      {"Utils/Weight.txt", [](auto& r) { r.Cut("Utils/Weight.txt", 1); },
       "holds 1 line; 8 are needed", false},
      {"Utils/Style.txt", [](auto& r) { r.Remove("Utils/Style.txt"); }, "is missing", false},
      {"Utils/Dirty.txt", [](auto& r) { r.Cut("Utils/Dirty.txt", 0); }, "is empty", false},
      {"Utils/Fancy.txt", [](auto& r) { r.Remove("Utils/Fancy.txt"); }, "is missing", false},
      {"Utils/Tactical.txt", [](auto& r) { r.Remove("Utils/Tactical.txt"); }, "is missing", false},
      {"Utils/Messages.txt", [](auto& r) { r.Cut("Utils/Messages.txt", 15); },
       "holds 15 lines; 16 are needed", false},
      {"EN-Comments/Punch1.txt", [](auto& r) { r.Remove("EN-Comments/Punch1.txt"); }, "is missing",
       false},
      {"EN-Comments/Winner.txt", [](auto& r) { r.Cut("EN-Comments/Winner.txt", 0); }, "is empty",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.problem);
    RequiredFilesRoot r;
    c.breakIt(r);
    const std::vector<TRequiredFileProblem> problems = r.Check();
    // Each breakage yields exactly one problem; if it does not, the report is printed.
    ASSERT_EQ(problems.size(), 1u) << RequiredFilesReport(problems);
    // The path as the user finds it, without the program folder's "..".
    EXPECT_EQ(problems[0].Path, ShownPath(r.root.Path(c.file)));
    EXPECT_EQ(problems[0].Path.find(".."), std::string::npos);
    EXPECT_EQ(problems[0].Problem, c.problem);
    EXPECT_EQ(problems[0].Fatal, c.fatal);
    EXPECT_EQ(RequiredFilesReport(problems), problems[0].Text());
    // rfind from position 0 tests a prefix: the text starts with the quoted path, the problem and
    // a colon.
    EXPECT_EQ(problems[0].Text().rfind("\"" + problems[0].Path + "\" " + c.problem + ": ", 0), 0u);
  }
}

TEST(RequiredFiles, AListFedByTwoFilesWantsOnlyWhenBothAreGoneAndFatalComesFirst) {
  RequiredFilesRoot r;
  r.Remove("EN-Comments/FightOneSided.txt");  // OneSided.txt still feeds the list
  EXPECT_TRUE(r.Check().empty());
  r.Remove("EN-Comments/OneSided.txt");
  r.Remove("Utils/Style.txt");
  r.Remove("EN-Comments/Misc.txt");
  const std::vector<TRequiredFileProblem> problems = r.Check();
  ASSERT_EQ(problems.size(), 3u) << RequiredFilesReport(problems);
  // Misc.txt gives the fatal problem and comes first. The list fed by both files is named after
  // FightOneSided.txt.
  EXPECT_TRUE(problems[0].Fatal);
  EXPECT_EQ(problems[2].Path, ShownPath(r.root.Path("EN-Comments/FightOneSided.txt")));
  // With several problems, the report separates them with CR LF.
  EXPECT_NE(RequiredFilesReport(problems).find("\r\n"), std::string::npos);
}

}  // namespace
}  // namespace zvk
