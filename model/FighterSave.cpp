#include "FighterSave.h"

#include <filesystem>
#include <system_error>

#include "Paths.h"
#include "Team.h"

namespace zvk {

namespace {

// The same file whatever the spelling of its path ("Fighters/LW/../LW/a.txt", a symbolic link).
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec1, ec2;
  const auto ca = std::filesystem::weakly_canonical(a, ec1);
  const auto cb = std::filesystem::weakly_canonical(b, ec2);
  if (ec1 || ec2) return a == b;
  return ca == cb;
}

}  // namespace

bool TeamNeedsFiles(const std::string& teamsFolder, const std::string& teamName) {
  return !teamName.empty() && !FileExists(JoinPath(teamsFolder, teamName + ".txt"));
}

std::string SaveFighterFiles(TFighter& fighter, const TFighterSavePaths& paths) {
  CheckFileName(fighter.Name);
  if (TeamNeedsFiles(paths.TeamsFolder, fighter.TeamName)) {
    TTeam team;
    team.Name = fighter.TeamName;
    team.SaveToFolder(paths.TeamsFolder);
  }
  const std::string written = fighter.FilePath(paths.ClassFolder);
  fighter.SaveToFolder(paths.ClassFolder);
  fighter.SaveHistory(paths.RecordsFolder);
  if (!paths.LoadedFile.empty() && FileExists(paths.LoadedFile) &&
      !SameFile(paths.LoadedFile, written))
    DeleteFileIfPresent(paths.LoadedFile);
  return written;
}

}  // namespace zvk
