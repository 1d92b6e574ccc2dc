// The venues an event card can be held at (venues.txt of the utilities folder: name; capacity;
// region, split like every record line) and the event names a card can be given
// (EventsNames.txt, one per line).
#pragma once

#include <optional>
#include <string>

#include "FightCard.h"
#include "SplitStrings.h"

namespace zvk {

struct TVenue {
  std::string Name;
  std::string CapacityText;  // field 1 as it stands, for the window's capacity label
  int Capacity = 0;
  int Region = 0;
};

// The lines of venues.txt; EFileError when the file is missing or unreadable.
TStrings ReadVenueLines(const std::string& utilsDir);
// Field 0 of every line that has one, in file order (a blank line names no venue).
TStrings VenueNames(const TStrings& lines);
// The position in VenueNames of the last venue named exactly venue; -1 when none is.
int VenueIndex(const TStrings& lines, const std::string& venue);
// The venue named exactly name, from the last line naming it; none when no line does. That line
// must hold a capacity and a region: fewer fields raise EListError, a capacity or region that is
// not an integer EConvertError (blanks around them are trimmed).
std::optional<TVenue> FindVenue(const TStrings& lines, const std::string& name);
// The card is held at the venue: its name, capacity and region.
void HoldAtVenue(TFightCard& card, const TVenue& venue);

// A random line of EventsNames.txt (Random(line count)); EFileError when the file is missing,
// EListError when it is empty.
std::string RandomEventName(const std::string& utilsDir);

}  // namespace zvk
