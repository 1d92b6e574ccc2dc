// The lines of Utils/Messages.txt that the programs read, for the data check. Params is how many
// of "%param1" and "%param2" the caller fills in: a line read with one parameter must hold
// "%param1", a line read with two must hold both, and a line read with none must hold neither,
// since nothing would replace them and the user would see the raw placeholder. Lines 7 to 12 are
// read by nobody.
#pragma once

namespace zvk::test {

struct TMessageRequirement {
  int Line;
  int Params;
  const char* Use;
};

inline constexpr TMessageRequirement MessageRequirements[] = {
    {0, 1, "fighter editor: fighter saved, %param1 = the class folder"},
    {1, 1, "both editors: a file could not be loaded, %param1 = the file; the error follows"},
    {2, 1, "both editors: saving failed, %param1 = the class folder or organization file"},
    {3, 0, "fighter editor: the fighter is incomplete"},
    {4, 0, "fighter editor: a picture needs the fighter's name first"},
    {5, 0, "fighter editor: older layout, height unreadable"},
    {6, 0, "fighter editor: older layout, weight unreadable"},
    {13, 2, "both editors: %param1 (Log, Organization or Referee) saved in %param2 (the path)"},
    {14, 0, "organization editor: a logo needs the acronym first"},
    {15, 0, "simulator: the last bout of the card still waits for its second fighter"},
    {16, 1, "organization editor: %param1 (Fighters or Referees) list applied"},
};

// Messages.txt must hold at least this many lines.
inline constexpr int MessageLinesRequired = 17;

}  // namespace zvk::test
