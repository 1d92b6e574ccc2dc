#include "FighterSave.h"

#include <gtest/gtest.h>

#include "Errors.h"
#include "Paths.h"
#include "TempDir.h"
#include "TextFile.h"

namespace zvk {
namespace {

class SaveRoot : public testing::Test {
 protected:
  TFighter Fighter(const std::string& name) {
    TFighter f;
    f.Name = name;
    f.Nickname = "N";
    f.TeamName = "Iron Gym";
    return f;
  }
  TFighterSavePaths Paths(const std::string& prefix, const std::string& loaded = "") {
    return PathsIn(dir, prefix, loaded);
  }
  static TFighterSavePaths PathsIn(const test::TempDir& root, const std::string& prefix,
                                   const std::string& loaded) {
    return {root.File("Fighters/" + prefix + "/"), root.File("Records/"), root.File("Teams/"),
            loaded};
  }
  test::TempDir dir;
};

TEST_F(SaveRoot, NewTeamThenFighterAndHistory) {
  TFighter f = Fighter("Ana Ruiz");
  EXPECT_EQ(SaveFighterFiles(f, Paths("LW")), dir.File("Fighters/LW/Ana Ruiz.txt"));
  EXPECT_TRUE(FileExists(dir.File("Fighters/LW/Ana Ruiz.txt")));
  EXPECT_TRUE(FileExists(dir.File("Records/Ana Ruiz.txt")));
  EXPECT_EQ(ReadLines(dir.File("Teams/Iron Gym.txt")).size(), 18u);
  EXPECT_TRUE(FileExists(dir.File("Teams/Records/Iron Gym.txt")));
  EXPECT_TRUE(FileExists(dir.File("Teams/Members/Iron Gym.txt")));
  // A second fighter of the team writes no team file.
  WriteLines(dir.File("Teams/Iron Gym.txt"), {"kept"});
  TFighter g = Fighter("Mia Kent");
  SaveFighterFiles(g, Paths("LW"));
  EXPECT_EQ(ReadLines(dir.File("Teams/Iron Gym.txt")), TStrings{"kept"});
}

TEST_F(SaveRoot, EmptyTeamWritesNoTeamFile) {
  TFighter f = Fighter("Ana Ruiz");
  f.TeamName.clear();
  SaveFighterFiles(f, Paths("LW"));
  EXPECT_FALSE(DirectoryExists(dir.File("Teams")));
}

TEST_F(SaveRoot, LoadedFileIsRemovedOnlyWhenAnotherFileWasWritten) {
  struct Case {
    const char* what;
    std::string loaded;
    std::string prefix, name;
    bool loadedStays;
  };
  const Case cases[] = {
      {"same place", "Fighters/LW/Ana Ruiz.txt", "LW", "Ana Ruiz", true},
      {"same place spelt otherwise", "Fighters/WW/../LW/Ana Ruiz.txt", "LW", "Ana Ruiz", true},
      {"other class", "Fighters/LW/Ana Ruiz.txt", "WW", "Ana Ruiz", false},
      {"renamed", "Fighters/LW/Ana Ruiz.txt", "LW", "Ana Ruiz Jr", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir root;
    WriteLines(root.File("Fighters/LW/Ana Ruiz.txt"), {"old"});
    ForceDirectories(root.File("Fighters/WW"));
    TFighter f = Fighter(c.name);
    SaveFighterFiles(f, PathsIn(root, c.prefix, root.File(c.loaded)));
    EXPECT_EQ(FileExists(root.File("Fighters/LW/Ana Ruiz.txt")), c.loadedStays);
    EXPECT_TRUE(FileExists(root.File("Fighters/" + c.prefix + "/" + c.name + ".txt")));
  }
}

TEST_F(SaveRoot, FailedWriteKeepsTheLoadedFile) {
  WriteLines(dir.File("Fighters/LW/Ana Ruiz.txt"), {"old"});
  WriteLines(dir.File("Fighters/WW"), {"a file where the class folder should be"});
  TFighter f = Fighter("Ana Ruiz");
  EXPECT_THROW(SaveFighterFiles(f, Paths("WW", dir.File("Fighters/LW/Ana Ruiz.txt"))), EFileError);
  EXPECT_EQ(ReadLines(dir.File("Fighters/LW/Ana Ruiz.txt")), TStrings{"old"});
}

TEST_F(SaveRoot, NameThatCannotBeAFileNameWritesNothing) {
  TFighter f = Fighter("a/b");
  EXPECT_THROW(SaveFighterFiles(f, Paths("LW")), EFileError);
  EXPECT_FALSE(DirectoryExists(dir.File("Teams")));
}

}  // namespace
}  // namespace zvk
