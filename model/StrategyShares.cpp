/*
 * Holds the table of the thirteen strategy shares and the group helpers built on it. Each row
 * pairs a control name with a pointer to the TStrategy member it edits, its group and two labels.
 * Group totals come from TStrategy's own sums, so the captions and the incomplete-groups text
 * report what the strategy holds.
 */
#include "StrategyShares.h"

#include "Numbers.h"

namespace zvk {

const std::array<TStrategyShare, StrategyShareCount>& StrategyShares() {
  // A function-local static, built once on the first call; the returned reference stays valid for
  // the rest of the run.
  static const std::array<TStrategyShare, StrategyShareCount> shares = {{
      {"spPunching", &TStrategy::Punching, sgStanding, "Punching", "Punching"},
      {"spKicking", &TStrategy::Kicking, sgStanding, "Kicking", "Kicking"},
      {"spClinching", &TStrategy::Clinching, sgStanding, "Clinching", "Clinching"},
      {"spTakedowns", &TStrategy::Takedowns, sgStanding, "Takedowns", "Takedowns"},
      {"spCPunching", &TStrategy::CPunching, sgClinch, "Dirty Boxing", "Punching"},
      {"spCKnees", &TStrategy::CKnees, sgClinch, "Thai Clinch", "Knees"},
      {"spCTakedowns", &TStrategy::CTakedowns, sgClinch, "Takedowns", "Takedowns"},
      {"spAvoidClinch", &TStrategy::AvoidClinch, sgClinch, "Avoid Clinch", "Avoid clinch"},
      {"spGnP", &TStrategy::GnP, sgGround, "GnP", "Ground and pound"},
      {"spSub", &TStrategy::Sub, sgGround, "Sub", "Submissions"},
      {"spPositioning", &TStrategy::Positioning, sgGround, "Positioning", "Positioning"},
      {"spLnP", &TStrategy::LnP, sgGround, "LnP", "Lay and pray"},
      {"spStandUp", &TStrategy::StandUp, sgGround, "Stand up", "Stand up"},
  }};
  return shares;
}

const char* StrategyGroupName(TStrategyGroup group) {
  switch (group) {
    case sgStanding:
      return "General Strategy";
    case sgClinch:
      return "Clinching";
    case sgGround:
      return "Ground";
  }
  // Reached only for a value outside the three enumerators, such as one made by a cast; the name
  // is then empty.
  return "";
}

int StrategyGroupTotal(const TStrategy& strategy, TStrategyGroup group) {
  switch (group) {
    case sgStanding:
      return strategy.StandingTotal();
    case sgClinch:
      return strategy.ClinchTotal();
    case sgGround:
      return strategy.GroundTotal();
  }
  return 0;
}

std::string StrategyGroupCaption(const TStrategy& strategy, TStrategyGroup group) {
  return std::string(StrategyGroupName(group)) + " " +
         IntToStr(StrategyGroupTotal(strategy, group)) + " %";
}

std::string StrategyIncompleteGroupsText(const TStrategy& strategy) {
  std::string text;
  // Walks the groups by casting 0 to 2, which relies on sgStanding, sgClinch and sgGround being 0,
  // 1 and 2.
  for (int g = 0; g < StrategyGroupCount; ++g) {
    const auto group = static_cast<TStrategyGroup>(g);
    const int total = StrategyGroupTotal(strategy, group);
    // Totals of 100, 103 and 95 give "Clinching totals 103 %, Ground totals 95 %".
    if (total == 100) continue;
    if (!text.empty()) text += ", ";
    text += std::string(StrategyGroupName(group)) + " totals " + IntToStr(total) + " %";
  }
  return text;
}

}  // namespace zvk
