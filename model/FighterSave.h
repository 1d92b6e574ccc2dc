// How the fighter editor writes a fighter: its team's files when the team is new, the fighter file
// in its class folder, its history, and only then the removal of the file it was loaded from. A
// save never replaces another fighter's files unless the user said so.
#pragma once

#include <string>
#include <vector>

#include "Fighter.h"

namespace zvk {

struct TFighterSavePaths {
  std::string ClassFolder;    // Fighters/<class prefix>/
  std::string RecordsFolder;  // Records/
  std::string TeamsFolder;    // Teams/
  std::string LoadedFile;     // the file the fighter was loaded from, empty for none
  // The two below are often left out of a brace list (no clash search, no loaded name): their
  // "{}" says so to -Wextra.
  // Every class folder, where a fighter of the same name may already be saved.
  std::vector<std::string> ClassFolders{};
  // The name the loaded fighter had when he was read (empty for none): his own history is his to
  // write over while he keeps that name.
  std::string LoadedName{};
  // The files the editor wrote for this fighter since he was loaded or made, under every name and
  // class he had meanwhile: they are his own, never another fighter's.
  std::vector<std::string> OwnFiles{};
};

// Another fighter's files that a save would replace: his fighter files in the class folders (found
// without regard to case; the loaded file and the fighter's own files are not his) and his history.
struct TSaveClash {
  std::vector<std::string> FighterFiles;
  std::string HistoryFile;
  bool Empty() const { return FighterFiles.empty() && HistoryFile.empty(); }
};

TSaveClash FilesASaveWouldReplace(const TFighter& fighter, const TFighterSavePaths& paths);

// Every file a save writes and removes, for the question put before a save that replaces another
// fighter. The loaded file is removed only when the fighter moves within the class folders
// (another class or another name): a file loaded from anywhere else is a source the save leaves
// where it is.
struct TFighterSavePlan {
  std::string FighterFile;          // written
  std::string HistoryFile;          // written (over another fighter's history on a clash)
  std::string TeamFile;             // the new team's file, empty when the team has its files
  std::string MovedFrom;            // the fighter's own file at his former place, removed
  std::vector<std::string> Others;  // another fighter's fighter files removed (not written over)
  TSaveClash Clash;                 // another fighter's files, written over or removed
};

TFighterSavePlan PlanFighterSave(const TFighter& fighter, const TFighterSavePaths& paths);

// The question put to the user before such a save (Windows-1252 text): another fighter's files the
// save would replace, then every file the save writes and removes.
std::string SaveClashText(const std::string& name, const TSaveClash& clash);
std::string SavePlanText(const std::string& name, const TFighterSavePlan& plan);

// Whether a name is taken: a fighter file of that name in one of the class folders, or a history.
bool FighterNameTaken(const std::vector<std::string>& classFolders,
                      const std::string& recordsFolder, const std::string& name);

// Whether a team of that name still needs its files: a non-empty name whose team file is missing.
bool TeamNeedsFiles(const std::string& teamsFolder, const std::string& teamName);

// Writes the new team's files (when TeamNeedsFiles), the fighter file and the history file, then
// deletes LoadedFile when the fighter moved from it within the class folders (PlanFighterSave).
// When the save would replace another fighter (FilesASaveWouldReplace), it raises EFileError before
// anything is written unless replaceOthers says the user chose to replace him; then his other
// fighter files are deleted with the loaded file, after the new files are written, and his history
// is written over. Raises EFileError (or the conversion errors of the writers) on the first
// failure; nothing is deleted before both new files are written, so a failed save loses nothing.
// The history is written first, merged with the fights the simulator wrote there since it was read
// (TFighter::SaveHistory, asking ask about lines both changed; historyMerged, when given, says
// whether it took such fights in). Returns the path of the fighter file written, or an empty string
// when the user gave the save up (nothing was written).
std::string SaveFighterFiles(TFighter& fighter, const TFighterSavePaths& paths,
                             bool replaceOthers = false, const TConflictResolver& ask = {},
                             bool* historyMerged = nullptr);

// The batch converter's save: the fighter file alone (no team, no history; LoadedFile is the
// source, which is neither compared away nor deleted when it lies elsewhere), under the same rule:
// another fighter's fighter files of the name are replaced only when replaceOthers says so.
std::string SaveConvertedFighter(const TFighter& fighter, const TFighterSavePaths& paths,
                                 bool replaceOthers = false);

}  // namespace zvk
