// A data root of the fighter editor's tests: the shipped Utils, Fighters, Records and Teams folders
// (and Pics when asked) copied into a temporary folder.
#pragma once

#include <filesystem>
#include <string>

#include "TempDir.h"

namespace zvk::test {

struct EditorRoot {
  TempDir dir;
  std::string folder;
  // below names a folder of the temporary folder to hold the root (none: the folder itself).
  explicit EditorRoot(const std::string& below = "", bool pictures = false)
      : folder(below.empty() ? dir.Folder() : dir.Folder() + below + "/") {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    for (const char* sub : {"Utils", "Fighters", "Records", "Teams", "Pics"})
      if (pictures || std::string(sub) != "Pics")
        fs::copy(fs::path(ZVK_DATA_ROOT) / sub, fs::path(folder) / sub,
                 fs::copy_options::recursive);
  }
  std::string Path(const std::string& relative) const { return folder + relative; }
};

}  // namespace zvk::test
