// The thirteen strategy shares as both programs' forms show them: Rostel2's "Strategies" page and
// each fighter's "Strategy" page in the arena. One table, so a share's control name, group and
// labels are changed in one place; and the group captions, which show the group's total from the
// fighter's strategy (never from the controls), so a caption always says what a save would check.
#pragma once

#include <array>
#include <string>

#include "Strategy.h"

namespace zvk {

enum TStrategyGroup : int { sgStanding, sgClinch, sgGround };
constexpr int StrategyGroupCount = 3;

struct TStrategyShare {
  const char* Name;  // the control's name ("spPunching"; the arena adds its panel's number)
  int TStrategy::*Field;
  TStrategyGroup Group;
  const char* Caption;       // Rostel2's label
  const char* ArenaCaption;  // the arena's label, which spells the share out
};

constexpr int StrategyShareCount = 13;

// In group order (standing, clinch, ground), each group in the order its controls are shown.
const std::array<TStrategyShare, StrategyShareCount>& StrategyShares();

// "General Strategy", "Clinching", "Ground": a group box's caption before a total is known.
const char* StrategyGroupName(TStrategyGroup group);

// The group's total in the strategy (as TStrategy sums it).
int StrategyGroupTotal(const TStrategy& strategy, TStrategyGroup group);

// The group's name, its total and " %": "General Strategy 95 %".
std::string StrategyGroupCaption(const TStrategy& strategy, TStrategyGroup group);

// What keeps the fight from beginning: "Clinching totals 103 %" for every group that does not
// total 100, joined by ", "; empty for a complete strategy.
std::string StrategyIncompleteGroupsText(const TStrategy& strategy);

}  // namespace zvk
