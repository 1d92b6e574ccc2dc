/*
 * Checks how a fighter's save is planned and written: the fighter file in its class folder, his
 * history under Records, and team files under Teams when the team is new. SaveRoot gives each test
 * an empty temporary root and builds the set of paths. ClashRoot seeds a root with existing
 * fighters and histories, so tests can see which files a save would replace, that nothing is
 * written until replacing is allowed, and that the plan and its question text name every file
 * touched. Further tests cover removing the loaded file after a move or rename, merging a history
 * the simulator changed meanwhile, and the converter's fighter-only save.
 */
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
  // The team name is set, so the first save of this team also creates its team files.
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
  // The target folder is the class prefix under Fighters. Only LW and WW are listed as class
  // folders, so a file in Fighters itself or elsewhere lies outside them.
  static TFighterSavePaths PathsIn(const test::TempDir& root, const std::string& prefix,
                                   const std::string& loaded) {
    // The brace order is fighter folder, records folder, teams folder, then the loaded file.
    TFighterSavePaths paths{root.File("Fighters/" + prefix + "/"), root.File("Records/"),
                            root.File("Teams/"), loaded};
    for (const char* c : {"LW", "WW"})
      paths.ClassFolders.push_back(root.File(std::string("Fighters/") + c + "/"));
    return paths;
  }
  test::TempDir dir;
};

TEST_F(SaveRoot, NewTeamThenFighterAndHistory) {
  TFighter f = Fighter("Ana Ruiz");
  // The save returns the path of the fighter file it wrote.
  EXPECT_EQ(SaveFighterFiles(f, Paths("LW")), dir.File("Fighters/LW/Ana Ruiz.txt"));
  EXPECT_TRUE(FileExists(dir.File("Fighters/LW/Ana Ruiz.txt")));
  EXPECT_TRUE(FileExists(dir.File("Records/Ana Ruiz.txt")));
  // A new team gets an 18-line team file plus a record file and a members file under Teams.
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
  // With no team name, not even the Teams folder is created.
  EXPECT_FALSE(DirectoryExists(dir.File("Teams")));
}

TEST_F(SaveRoot, LoadedFileIsRemovedOnlyWhenAnotherFileWasWritten) {
  struct Case {
    const char* what;
    std::string loaded;
    std::string prefix, name;
    bool loadedStays;
  };
  // loadedStays is true when the save writes onto the loaded file itself (even when the path is
  // spelt through ..) or when the loaded file lies outside the class folders. When the save writes
  // elsewhere from a class folder, the loaded file is removed.
  const Case cases[] = {
      {"same place", "Fighters/LW/Ana Ruiz.txt", "LW", "Ana Ruiz", true},
      {"same place spelt otherwise", "Fighters/WW/../LW/Ana Ruiz.txt", "LW", "Ana Ruiz", true},
      {"other class", "Fighters/LW/Ana Ruiz.txt", "WW", "Ana Ruiz", false},
      {"renamed", "Fighters/LW/Ana Ruiz.txt", "LW", "Ana Ruiz Jr", false},
      // A file from outside the class folders is a source: the save copies him in and keeps it.
      {"from outside the class folders", "Downloads/Ana Ruiz.txt", "LW", "Ana Ruiz", true},
      {"from the Fighters folder itself", "Fighters/Ana Ruiz.txt", "WW", "Ana Ruiz", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own root, so files from one case cannot change another.
    test::TempDir root;
    WriteLines(root.File(c.loaded), {"old"});
    ForceDirectories(root.File("Fighters/WW"));
    TFighter f = Fighter(c.name);
    const TFighterSavePaths paths = PathsIn(root, c.prefix, root.File(c.loaded));
    // The plan must predict the removal: MovedFrom is empty exactly when the loaded file stays.
    EXPECT_EQ(PlanFighterSave(f, paths).MovedFrom.empty(), c.loadedStays);
    SaveFighterFiles(f, paths);
    // The actual save must agree with what the plan predicted.
    EXPECT_EQ(FileExists(root.File(c.loaded)), c.loadedStays);
    EXPECT_TRUE(FileExists(root.File("Fighters/" + c.prefix + "/" + c.name + ".txt")));
  }
}

TEST_F(SaveRoot, FailedWriteKeepsTheLoadedFile) {
  WriteLines(dir.File("Fighters/LW/Ana Ruiz.txt"), {"old"});
  // A plain file named WW takes the place of the class folder, so writing the fighter there fails.
  WriteLines(dir.File("Fighters/WW"), {"a file where the class folder should be"});
  TFighter f = Fighter("Ana Ruiz");
  EXPECT_THROW(SaveFighterFiles(f, Paths("WW", dir.File("Fighters/LW/Ana Ruiz.txt"))), EFileError);
  // The loaded file still holds its old line, so removing it only follows a successful write.
  EXPECT_EQ(ReadLines(dir.File("Fighters/LW/Ana Ruiz.txt")), TStrings{"old"});
}

// The simulator wrote his history since the editor read it: its fights are kept, and where both
// changed the same fight the user's answer decides; given up, nothing of the save is written.
TEST_F(SaveRoot, TheHistoryIsMergedWithTheSimulatorsAndAGivenUpSaveWritesNothing) {
  TFighter saved = Fighter("Ana Ruiz");
  saved.History.Fights.resize(1);
  saved.History.Fights[0].Event = "First";
  SaveFighterFiles(saved, Paths("LW"));
  const std::string file = dir.File("Fighters/LW/Ana Ruiz.txt");
  const std::string history = dir.File("Records/Ana Ruiz.txt");
  // The editor and the simulator read the same saved state. The simulator then adds a fight and
  // writes the history, so the editor's copy is behind.
  TFighter editor, simulator;
  editor.LoadFromFile(file, dir.File("Records/"));
  simulator.LoadFromFile(file, dir.File("Records/"));
  simulator.History.Fights.push_back(simulator.History.Fights[0]);
  simulator.History.Fights[1].Event = "Fought Today";
  simulator.SaveHistory(dir.File("Records/"));

  TFighterSavePaths own = Paths("LW", file);
  own.LoadedName = "Ana Ruiz";  // his own history, his to write over
  editor.Nickname = "Changed";
  bool merged = false;
  // With no merge callback given, the save still merges, returns the fighter file and reports the
  // merge through the flag.
  EXPECT_EQ(SaveFighterFiles(editor, own, false, {}, &merged), file);
  EXPECT_TRUE(merged);
  // The editor's own history picks up the fight the simulator added.
  ASSERT_EQ(editor.History.Count(), 2);
  EXPECT_EQ(editor.History.Fights[1].Event, "Fought Today");

  // Both sides now change fight 0 differently, which is a conflict the callback must decide.
  simulator.History.Fights[0].Event = "Theirs";
  simulator.SaveHistory(dir.File("Records/"));
  editor.History.Fights[0].Event = "Mine";
  editor.Nickname = "Given Up";
  const auto giveUp = [](const std::vector<TFileConflicts>&) { return TMergeChoice::Cancel; };
  // A cancelled merge returns an empty path instead of throwing.
  EXPECT_EQ(SaveFighterFiles(editor, own, false, giveUp), "");
  TFighter read;
  read.LoadFromFile(file, dir.File("Records/"));
  // The nickname from the earlier save and the simulator's fight 0 both survive, so neither the
  // fighter file nor the history was written.
  EXPECT_EQ(read.Nickname, "Changed");
  ASSERT_EQ(read.History.Count(), 2);
  EXPECT_EQ(read.History.Fights[0].Event, "Theirs");
}

TEST_F(SaveRoot, NameThatCannotBeAFileNameWritesNothing) {
  TFighter f = Fighter("a/b");
  // A slash in the name is rejected with EFileError.
  EXPECT_THROW(SaveFighterFiles(f, Paths("LW")), EFileError);
  // No Teams folder exists afterwards, so the name is checked before anything is written.
  EXPECT_FALSE(DirectoryExists(dir.File("Teams")));
}

// A root where "Wyatt Mercer" is saved in LW with his history, "Ana Ruiz" in LW with hers, and a
// history "Zed Orr" has no fighter file.
class ClashRoot : public testing::Test {
 protected:
  void SetUp() override {
    WriteLines(File("Fighters/LW/Wyatt Mercer.txt"), {"wyatt"});
    WriteLines(File("Records/Wyatt Mercer.txt"), {"wyatt's fights"});
    WriteLines(File("Fighters/LW/Ana Ruiz.txt"), {"ana"});
    WriteLines(File("Records/Ana Ruiz.txt"), {"ana's fights"});
    WriteLines(File("Records/Zed Orr.txt"), {"zed's fights"});
    // WW and HW are created empty, so the seeded fighter files all sit in LW.
    for (const char* c : {"WW", "HW"})
      ForceDirectories(File(std::string("Fighters/") + c));
  }
  std::string File(const std::string& relative) const { return dir.File(relative); }
  // An empty loaded path stays empty, instead of becoming the root's own path.
  TFighterSavePaths Paths(const std::string& prefix, const std::string& loaded = "",
                          const std::string& loadedName = "") const {
    TFighterSavePaths p{File("Fighters/" + prefix + "/"), File("Records/"), File("Teams/"),
                        loaded.empty() ? "" : File(loaded)};
    for (const char* c : {"LW", "WW", "HW"})
      p.ClassFolders.push_back(File(std::string("Fighters/") + c + "/"));
    p.LoadedName = loadedName;
    return p;
  }
  static TFighter Named(const std::string& name) {
    TFighter f;
    f.Name = name;
    f.Nickname = "N";
    return f;
  }
  test::TempDir dir;
};

// fighterFiles lists other fighters' files the save would replace, and history is the history file
// it would replace. Empty strings mean none.
TEST_F(ClashRoot, WhichFilesASaveWouldReplace) {
  struct Case {
    const char* what;
    std::string name, prefix, loaded, loadedName;
    std::vector<std::string> fighterFiles;
    std::string history;
  } cases[] = {
      {"a new fighter under another's name, another class",
       "Wyatt Mercer",
       "WW",
       "",
       "",
       {"Fighters/LW/Wyatt Mercer.txt"},
       "Records/Wyatt Mercer.txt"},
      {"in another letter case, his class",
       "wyatt mercer",
       "LW",
       "",
       "",
       {"Fighters/LW/Wyatt Mercer.txt"},
       "Records/Wyatt Mercer.txt"},
      {"the loaded fighter moved to another class",
       "Wyatt Mercer",
       "WW",
       "Fighters/LW/Wyatt Mercer.txt",
       "Wyatt Mercer",
       {},
       ""},
      {"the loaded fighter renamed to another's name",
       "Wyatt Mercer",
       "LW",
       "Fighters/LW/Ana Ruiz.txt",
       "Ana Ruiz",
       {"Fighters/LW/Wyatt Mercer.txt"},
       "Records/Wyatt Mercer.txt"},
      {"the loaded fighter renamed to a free name",
       "Ana Ruiz Jr",
       "LW",
       "Fighters/LW/Ana Ruiz.txt",
       "Ana Ruiz",
       {},
       ""},
      {"a history without a fighter file", "Zed Orr", "HW", "", "", {}, "Records/Zed Orr.txt"},
      {"a free name", "Nora Vale", "HW", "", "", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Traced from the table: "wyatt mercer" in LW clashes with "Wyatt Mercer.txt", so names match
    // regardless of letter case. The loaded fighter moving class meets only his own file, and a
    // free name meets nothing.
    const TSaveClash clash =
        FilesASaveWouldReplace(Named(c.name), Paths(c.prefix, c.loaded, c.loadedName));
    std::vector<std::string> expected;
    for (const std::string& f : c.fighterFiles)
      expected.push_back(File(f));
    EXPECT_EQ(clash.FighterFiles, expected);
    EXPECT_EQ(clash.HistoryFile, c.history.empty() ? "" : File(c.history));
    // Empty() is true exactly when there is neither a fighter file nor a history to replace.
    EXPECT_EQ(clash.Empty(), expected.empty() && c.history.empty());
  }
}

// A fighter of the same name saved twice (an older version left "Wyatt Mercer" in two classes):
// the loaded one is his own, the other is listed.
TEST_F(ClashRoot, TheSameNameInTwoClasses) {
  WriteLines(File("Fighters/HW/Wyatt Mercer.txt"), {"wyatt again"});
  // The LW file is the loaded one and so is his own, leaving only the HW copy listed. His history
  // is not listed because LoadedName is his.
  const TSaveClash clash = FilesASaveWouldReplace(
      Named("Wyatt Mercer"), Paths("LW", "Fighters/LW/Wyatt Mercer.txt", "Wyatt Mercer"));
  EXPECT_EQ(clash.FighterFiles, std::vector<std::string>{File("Fighters/HW/Wyatt Mercer.txt")});
  EXPECT_EQ(clash.HistoryFile, "");
  // The clash text must name the listed file.
  EXPECT_NE(SaveClashText("Wyatt Mercer", clash).find("Fighters/HW/Wyatt Mercer.txt"),
            std::string::npos);
}

// The files the editor wrote for the fighter are his own under any name he had: never a clash.
TEST_F(ClashRoot, TheFightersOwnFilesAreNoClash) {
  TFighterSavePaths paths = Paths("LW", "Fighters/LW/Ana Ruiz.txt", "Ana Ruiz");
  const TFighter renamed = Named("Zed Orr");
  // Renaming Ana to Zed Orr meets Zed's history, which has no fighter file.
  EXPECT_EQ(FilesASaveWouldReplace(renamed, paths).HistoryFile, File("Records/Zed Orr.txt"));
  // Once OwnFiles holds that history it is no longer a clash.
  paths.OwnFiles = {File("Records/Zed Orr.txt")};
  EXPECT_TRUE(FilesASaveWouldReplace(renamed, paths).Empty());
  // OwnFiles covers any name, so listing both Wyatt files also clears a save under his name.
  paths.OwnFiles = {File("Fighters/LW/Wyatt Mercer.txt"), File("Records/Wyatt Mercer.txt")};
  EXPECT_TRUE(FilesASaveWouldReplace(Named("Wyatt Mercer"), paths).Empty());
}

// The question names every file the save writes and removes.
TEST_F(ClashRoot, TheQuestionNamesEveryFileWrittenAndRemoved) {
  TFighter ana = Named("Wyatt Mercer");
  ana.TeamName = "New Camp";
  // Ana is renamed to Wyatt Mercer and moved to WW with a new team.
  const TFighterSavePlan plan =
      PlanFighterSave(ana, Paths("WW", "Fighters/LW/Ana Ruiz.txt", "Ana Ruiz"));
  EXPECT_EQ(plan.FighterFile, File("Fighters/WW/Wyatt Mercer.txt"));
  EXPECT_EQ(plan.HistoryFile, File("Records/Wyatt Mercer.txt"));
  // MovedFrom is the loaded file, and Others is the other fighter's file the save removes.
  EXPECT_EQ(plan.MovedFrom, File("Fighters/LW/Ana Ruiz.txt"));
  EXPECT_EQ(plan.Others, std::vector<std::string>{File("Fighters/LW/Wyatt Mercer.txt")});
  const std::string text = SavePlanText("Wyatt Mercer", plan);
  // Only the part from "The save writes:" on is searched, so a name appearing earlier in the text
  // does not count.
  const std::string writes = text.substr(text.find("The save writes:"));
  for (const char* named :
       {"Fighters/WW/Wyatt Mercer.txt", "Records/Wyatt Mercer.txt", "Teams/New Camp.txt",
        "and removes:", "Fighters/LW/Ana Ruiz.txt", "Fighters/LW/Wyatt Mercer.txt"})
    EXPECT_NE(writes.find(named), std::string::npos) << named << "\n" << text;
}

TEST_F(ClashRoot, NothingOfTheOtherFighterIsTouchedWithoutTheAnswer) {
  TFighter f = Named("Wyatt Mercer");
  // Without the replace flag, a clash throws before anything is written.
  EXPECT_THROW(SaveFighterFiles(f, Paths("WW")), EFileError);
  EXPECT_EQ(ReadLines(File("Fighters/LW/Wyatt Mercer.txt")), TStrings{"wyatt"});
  EXPECT_EQ(ReadLines(File("Records/Wyatt Mercer.txt")), TStrings{"wyatt's fights"});
  EXPECT_FALSE(FileExists(File("Fighters/WW/Wyatt Mercer.txt")));

  // A renamed fighter whose new name is taken keeps his own file too.
  TFighter ana = Named("Wyatt Mercer");
  // A rename onto a taken name also throws, and both fighters' files keep their content.
  EXPECT_THROW(SaveFighterFiles(ana, Paths("LW", "Fighters/LW/Ana Ruiz.txt", "Ana Ruiz")),
               EFileError);
  EXPECT_EQ(ReadLines(File("Fighters/LW/Ana Ruiz.txt")), TStrings{"ana"});
  EXPECT_EQ(ReadLines(File("Fighters/LW/Wyatt Mercer.txt")), TStrings{"wyatt"});
}

TEST_F(ClashRoot, ReplacingTheOtherFighterIsOneSave) {
  TFighter f = Named("Wyatt Mercer");
  // The third argument allows replacing, so the clash is settled within this one call.
  SaveFighterFiles(f, Paths("WW"), true);
  // The other fighter's LW file is removed while the new one is written in WW.
  EXPECT_FALSE(FileExists(File("Fighters/LW/Wyatt Mercer.txt")));
  EXPECT_EQ(ReadLines(File("Fighters/WW/Wyatt Mercer.txt")), f.ToLines());
  EXPECT_TRUE(ReadLines(File("Records/Wyatt Mercer.txt")).empty());  // the new fighter's own
  // Records still holds three files: Wyatt's replaced in place, Ana's and Zed's.
  EXPECT_EQ(ListFolder(File("Records/"), "txt").size(), 3u);

  // In another letter case, in his own class: one file of the name is left, the new one.
  TFighter lower = Named("ana ruiz");
  SaveFighterFiles(lower, Paths("LW"), true);
  // Only the lower-case file of that name remains in LW.
  EXPECT_EQ(ListFolder(File("Fighters/LW/"), "txt"), std::vector<std::string>{"ana ruiz.txt"});
  EXPECT_TRUE(ReadLines(File("Records/Ana Ruiz.txt")).empty());  // written over, not beside
}

// The batch converter writes the fighter file alone: over its own source, or over another
// fighter's file only when told; no history is touched either way.
TEST_F(ClashRoot, TheConvertedFighterFileFollowsTheSameRule) {
  WriteLines(File("Import/Wyatt Mercer.txt"), {"source"});
  const TFighter f = Named("Wyatt Mercer");
  // The source lies outside the class folders and the target name is taken, so the save throws
  // without the flag.
  EXPECT_THROW(SaveConvertedFighter(f, Paths("LW", "Import/Wyatt Mercer.txt")), EFileError);
  EXPECT_EQ(ReadLines(File("Fighters/LW/Wyatt Mercer.txt")), TStrings{"wyatt"});
  SaveConvertedFighter(f, Paths("LW", "Import/Wyatt Mercer.txt"), true);
  EXPECT_EQ(ReadLines(File("Fighters/LW/Wyatt Mercer.txt")), f.ToLines());
  // The source file itself is left as it was.
  EXPECT_EQ(ReadLines(File("Import/Wyatt Mercer.txt")), TStrings{"source"});
  // The converter leaves the existing history alone even when replacing.
  EXPECT_EQ(ReadLines(File("Records/Wyatt Mercer.txt")), TStrings{"wyatt's fights"});
  // Converted in its own class folder: its source is its own file.
  const TFighter ana = Named("Ana Ruiz");
  // Here the source is the target file itself, so no flag is needed.
  SaveConvertedFighter(ana, Paths("LW", "Fighters/LW/Ana Ruiz.txt"));
  EXPECT_EQ(ReadLines(File("Fighters/LW/Ana Ruiz.txt")), ana.ToLines());
}

TEST_F(ClashRoot, ATakenNameIsAFighterFileInAClassOrAHistory) {
  const std::vector<std::string> classes = Paths("LW").ClassFolders;
  // A name is taken when it matches a fighter file in any class in any letter case, or when it has
  // only a history.
  for (const char* name : {"Wyatt Mercer", "WYATT MERCER", "Ana Ruiz", "Zed Orr"})
    EXPECT_TRUE(FighterNameTaken(classes, File("Records/"), name)) << name;
  WriteLines(File("Fighters/HW/Jos\xC3\xA9.txt"), {"jose"});
  EXPECT_TRUE(FighterNameTaken(classes, File("Records/"), "Jos\xE9"));
  // A name with neither a fighter file nor a history is free.
  EXPECT_FALSE(FighterNameTaken(classes, File("Records/"), "Nora Vale"));
}

}  // namespace
}  // namespace zvk
