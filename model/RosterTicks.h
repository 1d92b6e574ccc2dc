// The roster page's rows apart from the grid: one row per fighter of the pools with a tick for
// "under contract", built from the organization's rosters and applied back to them.
#pragma once

#include <string>
#include <vector>

#include "FighterListUtils.h"
#include "SplitStrings.h"

namespace zvk {

class TApplicationUtils;
class TOrganization;

struct TRosterRow {
  std::string Name;
  std::string Nickname;
  std::string WeightClassName;  // the line of Weight.txt; empty for a class the list lacks
  double OverallPercent = 0.0;
  bool UnderContract = false;
  int WeightClass = 0;  // the fighter's own class, whatever folder his file lies in
};
using TRosterRows = std::vector<TRosterRow>;

// The roster of weight class 0..7 (BW .. SHW); nullptr for any other value.
TStrings* RosterOfWeightClass(TOrganization& organization, int weightClass);
const TStrings* RosterOfWeightClass(const TOrganization& organization, int weightClass);

// True when the list holds a line equal to the name without regard to case.
bool ListContains(const std::string& name, const TStrings& list);

// The row of one fighter: ticked when his name is on the roster of his own weight class.
TRosterRow RosterRowOf(const TFighter& fighter, const TOrganization& organization,
                       const TApplicationUtils& utils);

// Applies the ticks to the rosters, row by row in order: a ticked name missing from the roster of
// its class is appended, an unticked one loses the first line equal to it (case ignored). Rows
// of a class outside 0..7 are skipped; names of fighters without a row stay where they are.
void ApplyRosterTicks(const TRosterRows& rows, TOrganization& organization);

}  // namespace zvk
