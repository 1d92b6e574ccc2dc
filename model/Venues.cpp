/*
 * Reads venue records and event names from the utilities folder and applies a chosen venue to a
 * fight card. The name list, the index lookup and FindVenue all take field 0 of each split line as
 * the name, and the last line carrying a name wins. FindVenue parses the whole line before
 * HoldAtVenue copies name, capacity and region onto the card.
 */
#include "Venues.h"

#include "Numbers.h"
#include "Paths.h"
#include "RandomSource.h"
#include "TextFile.h"
#include "TextUtils.h"

namespace zvk {

TStrings ReadVenueLines(const std::string& utilsDir) {
  return ReadLines(FindDataFile(utilsDir, "venues.txt"));
}

TStrings VenueNames(const TStrings& lines) {
  TStrings names;
  for (const std::string& line : lines) {
    TStrings fields = SplitFields(line);
    // Lines that split into no fields are skipped, so positions in names can differ from line
    // numbers.
    if (!fields.empty()) names.push_back(std::move(fields[0]));
  }
  return names;
}

int VenueIndex(const TStrings& lines, const std::string& venue) {
  const TStrings names = VenueNames(lines);
  int index = -1;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == venue) index = static_cast<int>(i);
  return index;
}

std::optional<TVenue> FindVenue(const TStrings& lines, const std::string& name) {
  // Points into lines, which outlives this call.
  const std::string* chosen = nullptr;
  for (const std::string& line : lines) {
    const TStrings fields = SplitFields(line);
    if (!fields.empty() && fields[0] == name) chosen = &line;
  }
  if (!chosen) return std::nullopt;
  // Read whole before anything is used, so a broken line leaves the card as it was.
  const TStrings fields = SplitFields(*chosen);
  TVenue venue;
  venue.Name = LineAt(fields, 0);
  venue.CapacityText = LineAt(fields, 1);
  // CapacityText keeps the untrimmed field; only the number is read from a trimmed copy.
  venue.Capacity = StrToInt(Trim(venue.CapacityText));
  venue.Region = StrToInt(Trim(LineAt(fields, 2)));
  return venue;
}

void HoldAtVenue(TFightCard& card, const TVenue& venue) {
  card.Venue = venue.Name;
  card.Capacity = venue.Capacity;
  card.Region = venue.Region;
}

std::string RandomEventName(const std::string& utilsDir) {
  const TStrings names = ReadLines(FindDataFile(utilsDir, "EventsNames.txt"));
  // LineAt picks the line at the index that Random gives for the line count.
  return LineAt(names, Random(static_cast<int>(names.size())));
}

}  // namespace zvk
