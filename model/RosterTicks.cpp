/*
 * Maps an organization's rosters to one roster-page row per fighter and writes the ticks back to
 * them. Rosters are reached only through RosterOfWeightClass, which yields nullptr for a class
 * outside 0..kWeightClassCount-1. Names are matched with SameText both when a tick is read and
 * when it is applied. A fighter counts as under contract only when his name is on the roster of
 * his own class.
 */
#include "RosterTicks.h"

#include <algorithm>

#include "ApplicationUtils.h"
#include "Organization.h"
#include "TextUtils.h"

namespace zvk {

namespace {

TStrings::iterator FindName(const std::string& name, TStrings& list) {
  // Returns the first match, so when a roster holds a name twice, unticking removes only one of
  // the two lines.
  return std::find_if(list.begin(), list.end(),
                      [&](const std::string& line) { return SameText(line, name); });
}

}  // namespace

TStrings* RosterOfWeightClass(TOrganization& organization, int weightClass) {
  // For example, -1 or kWeightClassCount gives nullptr instead of an index out of range.
  if (weightClass < 0 || weightClass >= kWeightClassCount) return nullptr;
  return &organization.Rosters[static_cast<size_t>(weightClass)];
}

const TStrings* RosterOfWeightClass(const TOrganization& organization, int weightClass) {
  if (weightClass < 0 || weightClass >= kWeightClassCount) return nullptr;
  return &organization.Rosters[static_cast<size_t>(weightClass)];
}

bool ListContains(const std::string& name, const TStrings& list) {
  return std::any_of(list.begin(), list.end(),
                     [&](const std::string& line) { return SameText(line, name); });
}

TRosterRow RosterRowOf(const TFighter& fighter, const TOrganization& organization,
                       const TApplicationUtils& utils) {
  TRosterRow row;
  row.Name = fighter.Name;
  row.Nickname = fighter.Nickname;
  row.WeightClass = fighter.WeightClass;
  // A fighter file may name a class that Weight.txt lacks: the row shows no class name rather
  // than stopping the whole list.
  if (fighter.WeightClass >= 0 &&
      static_cast<size_t>(fighter.WeightClass) < utils.WeightClasses.size())
    row.WeightClassName = utils.WeightClassName(fighter.WeightClass);
  row.OverallPercent = fighter.OverallPercent();
  const TStrings* roster = RosterOfWeightClass(organization, fighter.WeightClass);
  // A class out of range gives a null roster, so the row is left unticked instead of failing.
  row.UnderContract = roster && ListContains(fighter.Name, *roster);
  return row;
}

void ApplyRosterTicks(const TRosterRows& rows, TOrganization& organization) {
  for (const TRosterRow& row : rows) {
    TStrings* roster = RosterOfWeightClass(organization, row.WeightClass);
    if (!roster) continue;
    auto found = FindName(row.Name, *roster);
    // A ticked name that is already present is not appended again, which keeps rosters free of new
    // duplicates. An unticked name that is absent is left as it is.
    if (row.UnderContract && found == roster->end())
      roster->push_back(row.Name);
    else if (!row.UnderContract && found != roster->end())
      roster->erase(found);
  }
}

}  // namespace zvk
