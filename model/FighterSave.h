// How the fighter editor writes a fighter: its team's files when the team is new, the fighter file
// in its class folder, its history, and only then the removal of the file it was loaded from.
#pragma once

#include <string>

#include "Fighter.h"

namespace zvk {

struct TFighterSavePaths {
  std::string ClassFolder;    // Fighters/<class prefix>/
  std::string RecordsFolder;  // Records/
  std::string TeamsFolder;    // Teams/
  std::string LoadedFile;     // the file the fighter was loaded from, empty for none
};

// Whether a team of that name still needs its files: a non-empty name whose team file is missing.
bool TeamNeedsFiles(const std::string& teamsFolder, const std::string& teamName);

// Writes the new team's files (when TeamNeedsFiles), the fighter file and the history file, then
// deletes LoadedFile when it exists and is another file than the one just written (compared as
// canonical paths). Raises EFileError (or the conversion errors of the writers) on the first
// failure; the loaded file is deleted only after both new files are written, so a failed save
// loses nothing. Returns the path of the fighter file written.
std::string SaveFighterFiles(TFighter& fighter, const TFighterSavePaths& paths);

}  // namespace zvk
