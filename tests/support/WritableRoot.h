// A data root of the test's own in a temporary folder, for tests that write files. The program
// folder ZVK/ exists, so that the ".." of every folder string of TApplicationUtils resolves.
#pragma once

#include <string>

#include "Paths.h"
#include "TempDir.h"

namespace zvk::test {

struct WritableRoot {
  TempDir dir;
  // The root: the temporary folder itself, or a folder below it when the test names one (a
  // folder with an accent, as a user's own folder may have).
  std::string folder;
  std::string program;
  explicit WritableRoot(const std::string& below = "")
      : folder(below.empty() ? dir.Folder() : AsFolder(dir.Folder() + below)),
        program(folder + "ZVK/") {
    ForceDirectories(program);
  }
  // A path below the root, e.g. Path("Utils/Preferences.txt").
  std::string Path(const std::string& relative) const { return folder + relative; }
};

}  // namespace zvk::test
