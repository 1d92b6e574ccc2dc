// The data check: reads a data root the way the programs do and lists every fault that would
// show up as a raw macro, a wrong or missing name, a list the engine cannot draw from, or a file
// the programs cannot load. Each problem is one line naming the file (relative to the root), the
// line (counted from 1) where there is one, and what is wrong, so a failing run can be fixed
// without a debugger.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zvk::test {

using TProblems = std::vector<std::string>;

// Every check below, in this order: the comment folder, the utilities folder, the world.
TProblems CheckDataRoot(const std::string& root);

// EN-Comments/: every catalogue file present; move records, punch exchanges, injury and cut
// lines, Guards.txt, the plain lists and Misc.txt hold what the engine reads from them; no text
// uses an unknown macro or a macro where it has no value.
TProblems CheckCommentFolder(const std::string& root);

// Utils/: Messages.txt, the weight-class and style lists, Preferences.txt, venues.txt,
// EventsNames.txt and the random generator's name lists.
TProblems CheckUtilsFolder(const std::string& root);

// Fighters/, Records/, Referees/ and Organizations/ (with Events/): every file loads with the
// model's own readers, and rosters, champions and referee lists name existing fighters and
// referees.
TProblems CheckWorld(const std::string& root);

// A macro found in a text: Known is false for '%' followed by a letter that starts no macro the
// play-by-play replaces; Param is N for "%paramN" (0 otherwise).
struct TMacroUse {
  std::string Token;
  bool Known = false;
  int Param = 0;
};
std::vector<TMacroUse> FindMacros(std::string_view text);

}  // namespace zvk::test
