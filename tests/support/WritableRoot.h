// A data root of the test's own in a temporary folder, for tests that write files. The program
// folder ZVK/ exists, so that the ".." of every folder string of TApplicationUtils resolves.
#pragma once

#include <string>

#include "Paths.h"
#include "TempDir.h"

namespace zvk::test {

struct WritableRoot {
  TempDir dir;
  std::string program = dir.Folder() + "ZVK/";
  WritableRoot() { ForceDirectories(program); }
  // A path below the root, e.g. Path("Utils/Preferences.txt").
  std::string Path(const std::string& relative) const { return dir.Folder() + relative; }
};

}  // namespace zvk::test
