/*
 * Turns organization figures into the strings and colours of the explorer page; each function
 * reads only its arguments. Counts choose singular or plural words, the hype is rounded and banded
 * before a colour is picked, and champion lookups share ChampionLine. A short or out-of-range
 * champions list thus reads as a vacant title both in ChampionText and in Contenders.
 */
#include "OrganizationTexts.h"

#include "Numbers.h"
#include "Organization.h"

namespace zvk {

THypeColour HypeColour(double hype) {
  // RoundHalfEven gives 0 for a value that is not finite and saturates the huge ones.
  const int e = RoundHalfEven(hype);
  // Bands are tested upward on the rounded value: 50.5 rounds to 50 and is red, 50.6 rounds to 51
  // and is orange, 151 and above is yellow and bold.
  if (e <= 50) return {kHypeRed, false};
  if (e <= 65) return {kHypeOrange, false};
  if (e <= 80) return {kHypeGreen, false};
  if (e <= 95) return {kHypeLime, false};
  if (e <= 150) return {kHypeBlue, false};
  return {kHypeYellow, true};
}

std::string HypeText(double hype) {
  return FormatFloat("0.00", ClampFinite(hype)) + " %";
}

std::string ReloadReportText(size_t organizations, size_t events, size_t failures) {
  const auto count = [](size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  };
  std::string text = count(organizations, "organization", "organizations") + " and " +
                     count(events, "stored event", "stored events") + " read.";
  // The failure sentence is added only when some file failed: (1, 0, 2) reads "1 organization and
  // 0 stored events read. 2 files could not be read: ... lists them."
  if (failures > 0)
    text += " " + count(failures, "file", "files") +
            " could not be read: " + "\"Check Fighters Compatibility\" lists " +
            (failures == 1 ? "it." : "them.");
  return text;
}

std::string UnreadAtStartText(size_t files, size_t historyLines) {
  if (files == 0 && historyLines == 0) return {};
  std::string text;
  if (files > 0)
    text = std::to_string(files) + (files == 1 ? " file" : " files") + " could not be read";
  // " and " joins the two parts only when both are present; the pronoun counts files and lines
  // together.
  if (historyLines > 0)
    text += (files > 0 ? " and " : "") + std::to_string(historyLines) +
            (historyLines == 1 ? " line of a fight history" : " lines of fight histories") +
            " did not read";
  return text + ": \"Check Fighters Compatibility\" lists " +
         (files + historyLines == 1 ? "it." : "them.");
}

std::string BudgetText(int budget) {
  static const char* const kBudgets[] = {"Poor", "Low", "Average", "High", "Rich"};
  // The range check comes before indexing, so negative and large budgets never reach the array.
  return budget >= 0 && budget <= 4 ? kBudgets[budget] : "Unknown";
}

std::string FavouriteFightersText(const TFighterList& favourites) {
  // One name per twenty favourites plus one: 19 favourites show 1 name, 20 show 2, 45 show 3.
  const size_t shown = favourites.empty() ? 0 : favourites.size() / 20 + 1;
  std::string text;
  for (size_t i = 0; i < shown && i < favourites.size(); ++i) {
    if (i > 0) text += ", ";
    text += favourites[i]->Name;
  }
  return text;
}

namespace {

const std::string& ChampionLine(const TOrganization& organization, int weightClass) {
  // A static empty string, so the reference returned for a vacant title outlives the call.
  static const std::string vacant;
  const TStrings& champions = organization.Champions;
  // A negative class or one past the end of the list reads as vacant.
  return weightClass >= 0 && static_cast<size_t>(weightClass) < champions.size()
             ? champions[static_cast<size_t>(weightClass)]
             : vacant;
}

}  // namespace

std::string ChampionText(const TOrganization& organization, int weightClass) {
  const std::string& name = ChampionLine(organization, weightClass);
  return name.empty() ? "Vacant" : name;
}

std::array<std::string, 3> Contenders(const TFighterList& ranked, const TOrganization& organization,
                                      int weightClass) {
  const std::string& champion = ChampionLine(organization, weightClass);
  std::array<std::string, 3> names;
  size_t n = 0;
  for (const PFighter& fighter : ranked) {
    // The loop stops after three names; fewer ranked fighters leave the remaining texts empty.
    if (n == names.size()) break;
    // When the title is vacant the champion is the empty string, so only a nameless fighter would
    // be skipped.
    if (fighter->Name == champion) continue;
    names[n++] = fighter->Name;
  }
  return names;
}

}  // namespace zvk
