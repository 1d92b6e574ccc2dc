// The texts and colours of the organization explorer's page, worked out from the organization
// and the fighter pools without a widget (the records' texts are engine/ChampionsAndRecords.h).
#pragma once

#include <array>
#include <string>

#include "FighterListUtils.h"

namespace zvk {

class TOrganization;

// The world reputation's colour ($BBGGRR) and weight, by the hype rounded half to even. The
// bands meet: every value, negative, huge or not finite, falls in exactly one.
struct THypeColour {
  int Colour;
  bool Bold;
};
constexpr int kHypeRed = 0x0000FF;
constexpr int kHypeOrange = 0x0080FF;
constexpr int kHypeGreen = 0x008000;
constexpr int kHypeLime = 0x00FF00;
constexpr int kHypeBlue = 0xFF0000;
constexpr int kHypeYellow = 0x00FFFF;
THypeColour HypeColour(double hype);
// "50.00 %".
std::string HypeText(double hype);

// What "Reload Organizations" read: "3 organizations and 2 stored events read." and, when some
// files could not be read, how many and where they are listed.
std::string ReloadReportText(size_t organizations, size_t events, size_t failures);
// What start-up could not read, or empty when it read everything: "2 files could not be read and
// 1 line of a fight history did not read: \"Check Fighters Compatibility\" lists them."
std::string UnreadAtStartText(size_t files, size_t historyLines);

// "Poor" .. "Rich" for 0..4, "Unknown" otherwise.
std::string BudgetText(int budget);

// The first n div 20 + 1 names of the favourites (most favoured first) joined by ", "; empty for
// an empty list.
std::string FavouriteFightersText(const TFighterList& favourites);

// The champion of a weight class, "Vacant" for an empty line and for a line the champions list
// does not have (a short list written by hand).
std::string ChampionText(const TOrganization& organization, int weightClass);

// The three best ranked fighters of a class other than its champion (line weightClass of the
// champions list; a missing line is a vacant title); an empty text where the class has fewer.
std::array<std::string, 3> Contenders(const TFighterList& ranked, const TOrganization& organization,
                                      int weightClass);

}  // namespace zvk
