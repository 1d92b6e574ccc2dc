// The lines of Utils/Messages.txt that the programs read, for the data check. Params is how many
// of "%param1" and "%param2" the caller fills in: a line read with one parameter must hold
// "%param1", a line read with two must hold both, and a line read with none must hold neither,
// since nothing would replace them and the user would see the raw placeholder. The lines are those
// named in model/NamedLines.h; the others are read by nobody.
#pragma once

#include "NamedLines.h"

namespace zvk::test {

struct TMessageRequirement {
  int Line;
  int Params;
  const char* Use;
};

inline constexpr TMessageRequirement MessageRequirements[] = {
    {msFighterSaved, 1, "fighter editor: fighter saved, %param1 = the class folder"},
    {msCannotLoad, 1,
     "both editors: a file could not be loaded, %param1 = the file; the error follows"},
    {msCannotSave, 1,
     "both editors: saving failed, %param1 = the class folder or organization file"},
    {msFighterIncomplete, 0, "fighter editor: the fighter is incomplete"},
    {msPictureNeedsName, 0, "fighter editor: a picture needs the fighter's name first"},
    {msHeightUnreadable, 0, "fighter editor: older layout, height unreadable"},
    {msWeightUnreadable, 0, "fighter editor: older layout, weight unreadable"},
    {msSavedIn, 2,
     "both editors: %param1 (Log, Organization or Referee) saved in %param2 (the path)"},
    {msLogoNeedsAcronym, 0, "organization editor: a logo needs the acronym first"},
    {msLastBoutHalfFilled, 0,
     "simulator: the last bout of the card still waits for its second fighter"},
    {msListApplied, 1, "organization editor: %param1 (Fighters or Referees) list applied"},
};

}  // namespace zvk::test
