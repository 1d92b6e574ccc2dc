/*
 * Decides which files a fighter save writes and which it removes, words the question put to the
 * user when the save would replace another fighter, and carries the save out. SaveFighterFiles
 * calls PlanFighterSave, which calls FilesASaveWouldReplace. Every path comparison goes through
 * SameFile, so two spellings of one file count once. The order is fixed: team files, then history,
 * then the fighter file, and only then the deletions, so a failure part way leaves every earlier
 * file in place.
 */
#include "FighterSave.h"

#include <filesystem>
#include <system_error>

#include "Errors.h"
#include "Paths.h"
#include "Team.h"
#include "TextUtils.h"

namespace zvk {

namespace {

// The same file whatever the spelling of its path ("Fighters/LW/../LW/a.txt", a symbolic link).
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec1, ec2;
  // weakly_canonical resolves the part of each path that exists (links, "." and "..") and keeps
  // the rest as written, so a file not yet created can still be compared. If either call fails,
  // the raw strings are compared exactly.
  const auto ca = std::filesystem::weakly_canonical(a, ec1);
  const auto cb = std::filesystem::weakly_canonical(b, ec2);
  if (ec1 || ec2) return a == b;
  return ca == cb;
}

// Every file of the folder that is the file of the name, without regard to case; a file named by
// an older version in Windows-1252 bytes counts too.
std::vector<std::string> FilesNamed(const std::string& folder, const std::string& name) {
  std::vector<std::string> found;
  const std::string wanted = name + ".txt";
  // SameText compares without regard to case, so the name "Bob" finds both "bob.txt" and
  // "BOB.TXT". Each match is joined back onto the folder.
  for (const std::string& file : ListFolder(folder, "txt"))
    if (SameText(NameOfFile(file), wanted)) found.push_back(JoinPath(folder, file));
  return found;
}

bool ListedIn(const std::vector<std::string>& files, const std::string& file) {
  for (const std::string& listed : files)
    if (SameFile(listed, file)) return true;
  return false;
}

// The loaded file is the fighter's place in the data root when it lies in a class folder.
bool InAClassFolder(const std::string& file, const TFighterSavePaths& paths) {
  const std::string folder = AsFolder(std::filesystem::path(file).parent_path().string());
  return SameFile(folder, paths.ClassFolder) || ListedIn(paths.ClassFolders, folder);
}

// Another fighter's files go once the new ones stand: never the file just written.
void RemoveReplaced(const std::vector<std::string>& files, const std::string& written) {
  for (const std::string& file : files)
    if (FileExists(file) && !SameFile(file, written)) DeleteFileIfPresent(file);
}

}  // namespace

TSaveClash FilesASaveWouldReplace(const TFighter& fighter, const TFighterSavePaths& paths) {
  TSaveClash clash;
  // ClassFolder is added even when ClassFolders already holds it. The ListedIn test on
  // clash.FighterFiles below drops a second find of the same file.
  std::vector<std::string> folders = paths.ClassFolders;
  folders.push_back(paths.ClassFolder);
  for (const std::string& folder : folders) {
    for (const std::string& file : FilesNamed(folder, fighter.Name)) {
      if (!paths.LoadedFile.empty() && SameFile(file, paths.LoadedFile)) continue;
      if (ListedIn(paths.OwnFiles, file) || ListedIn(clash.FighterFiles, file)) continue;
      clash.FighterFiles.push_back(file);
    }
  }
  // While the fighter keeps his loaded name, ignoring case, the history under that name is his
  // own. Renaming "bob" to "Bob" therefore reports no clash.
  const bool ownHistory = !paths.LoadedName.empty() && SameText(paths.LoadedName, fighter.Name);
  if (!ownHistory) {
    const std::string history = FindNamedFile(paths.RecordsFolder, fighter.Name + ".txt");
    if (FileExists(history) && !ListedIn(paths.OwnFiles, history)) clash.HistoryFile = history;
  }
  return clash;
}

TFighterSavePlan PlanFighterSave(const TFighter& fighter, const TFighterSavePaths& paths) {
  TFighterSavePlan plan;
  plan.Clash = FilesASaveWouldReplace(fighter, paths);
  const TSaveClash& clash = plan.Clash;
  plan.FighterFile = fighter.FilePath(paths.ClassFolder);
  // On a clash, the other fighter's history path is kept as found, so the save writes over that
  // very file even when its name is spelled differently.
  plan.HistoryFile = clash.HistoryFile.empty()
                         ? FindDataFile(paths.RecordsFolder, FileNameOf(fighter.Name + ".txt"))
                         : clash.HistoryFile;
  if (TeamNeedsFiles(paths.TeamsFolder, fighter.TeamName))
    plan.TeamFile = JoinPath(paths.TeamsFolder, FileNameOf(fighter.TeamName + ".txt"));
  if (!paths.LoadedFile.empty() && FileExists(paths.LoadedFile) &&
      !SameFile(paths.LoadedFile, plan.FighterFile) && InAClassFolder(paths.LoadedFile, paths))
    plan.MovedFrom = paths.LoadedFile;
  // A clash file that is the target itself is written over, so it goes into Others only when it is
  // a different file.
  for (const std::string& file : clash.FighterFiles)
    if (!SameFile(file, plan.FighterFile)) plan.Others.push_back(file);
  return plan;
}

std::string SaveClashText(const std::string& name, const TSaveClash& clash) {
  std::string text = "Another fighter is saved as \"" + name + "\":";
  for (const std::string& file : clash.FighterFiles)
    text += "\nhis fighter file " + ShownPath(file);
  if (!clash.HistoryFile.empty()) text += "\nhis history " + ShownPath(clash.HistoryFile);
  text +=
      "\n\nReplace him with this fighter? His files go and this fighter is saved in their place. "
      "Choose Cancel to keep him and give this fighter another name.";
  return text;
}

std::string SavePlanText(const std::string& name, const TFighterSavePlan& plan) {
  std::string text = SaveClashText(name, plan.Clash);
  text +=
      "\n\nThe save writes:\n" + ShownPath(plan.FighterFile) + "\n" + ShownPath(plan.HistoryFile);
  if (!plan.Clash.HistoryFile.empty()) text += " (over his history)";
  if (!plan.TeamFile.empty()) text += "\n" + ShownPath(plan.TeamFile) + " (the new team)";
  if (!plan.MovedFrom.empty() || !plan.Others.empty()) {
    text += "\nand removes:";
    if (!plan.MovedFrom.empty())
      text += "\n" + ShownPath(plan.MovedFrom) + " (this fighter's former file)";
    for (const std::string& file : plan.Others)
      text += "\n" + ShownPath(file);
  }
  return text;
}

bool FighterNameTaken(const std::vector<std::string>& classFolders,
                      const std::string& recordsFolder, const std::string& name) {
  // The records folder is checked first. A history alone counts the name as taken, even with no
  // fighter file in any class folder.
  if (FileExists(FindNamedFile(recordsFolder, name + ".txt"))) return true;
  for (const std::string& folder : classFolders)
    if (FileExists(FindNamedFile(folder, name + ".txt"))) return true;
  return false;
}

bool TeamNeedsFiles(const std::string& teamsFolder, const std::string& teamName) {
  return !teamName.empty() && !FileExists(JoinPath(teamsFolder, FileNameOf(teamName + ".txt")));
}

std::string SaveFighterFiles(TFighter& fighter, const TFighterSavePaths& paths, bool replaceOthers,
                             const TConflictResolver& ask, bool* historyMerged) {
  CheckFileName(fighter.Name);
  const TFighterSavePlan plan = PlanFighterSave(fighter, paths);
  const TSaveClash& clash = plan.Clash;
  // The whole plan text becomes the error's message, raised before any file is touched.
  if (!clash.Empty() && !replaceOthers) throw EFileError(SavePlanText(fighter.Name, plan));
  if (TeamNeedsFiles(paths.TeamsFolder, fighter.TeamName)) {
    TTeam team;
    team.Name = fighter.TeamName;
    team.SaveToFolder(paths.TeamsFolder);
  }
  const std::string& written = plan.FighterFile;
  // The history first: the simulator may have added fights to it since it was read, and a save
  // the user gives up at that question writes nothing.
  const TSharedSaveResult historySaved = fighter.SaveHistory(paths.RecordsFolder, ask);
  // When the user gives up the history save, nothing further is written and historyMerged keeps
  // whatever the caller put there.
  if (!historySaved.Saved) return {};
  if (historyMerged) *historyMerged = historySaved.Merged;
  fighter.SaveToFolder(paths.ClassFolder);
  std::vector<std::string> gone = clash.FighterFiles;
  if (!plan.MovedFrom.empty()) gone.push_back(plan.MovedFrom);
  // MovedFrom joins the clash files here. RemoveReplaced spares the new file if one of them names
  // it under another spelling.
  RemoveReplaced(gone, written);
  // His history was written over, unless it bore an older spelling of the name.
  const std::string history = FindDataFile(paths.RecordsFolder, FileNameOf(fighter.Name + ".txt"));
  if (!clash.HistoryFile.empty() && !SameFile(clash.HistoryFile, history))
    DeleteFileIfPresent(clash.HistoryFile);
  return written;
}

std::string SaveConvertedFighter(const TFighter& fighter, const TFighterSavePaths& paths,
                                 bool replaceOthers) {
  TFighterSavePaths own = paths;
  own.LoadedName = fighter.Name;  // no history is written: his own or another's stays
  const TSaveClash clash = FilesASaveWouldReplace(fighter, own);
  if (!clash.FighterFiles.empty() && !replaceOthers)
    throw EFileError(SaveClashText(fighter.Name, clash));
  const std::string written = fighter.FilePath(paths.ClassFolder);
  fighter.SaveToFolder(paths.ClassFolder);
  // Only clash files are removed, after the write; the file in LoadedFile was skipped by the clash
  // search.
  RemoveReplaced(clash.FighterFiles, written);
  return written;
}

}  // namespace zvk
