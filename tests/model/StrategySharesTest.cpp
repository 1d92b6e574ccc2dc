#include "StrategyShares.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

namespace zvk {
namespace {

// Each share is one field of its own, the groups come in order and hold 4, 4 and 5 shares, and the
// table's groups are TStrategy's: a group's shares add up in its total alone.
TEST(StrategyShares, TheTableCoversEachFieldOnceInGroupOrder) {
  TStrategy each;
  std::set<std::string> names;
  int counts[StrategyGroupCount] = {};
  int previous = sgStanding;
  for (const TStrategyShare& share : StrategyShares()) {
    each.*share.Field += 1;
    names.insert(share.Name);
    EXPECT_GE(share.Group, previous) << share.Name;
    previous = share.Group;
    ++counts[share.Group];
  }
  for (int field : {each.Punching, each.Kicking, each.Clinching, each.Takedowns, each.CPunching,
                    each.CKnees, each.CTakedowns, each.AvoidClinch, each.GnP, each.Sub,
                    each.Positioning, each.LnP, each.StandUp})
    EXPECT_EQ(field, 1);
  EXPECT_EQ(names.size(), 13u);
  EXPECT_EQ(counts[sgStanding], 4);
  EXPECT_EQ(counts[sgClinch], 4);
  EXPECT_EQ(counts[sgGround], 5);
  for (int g = 0; g < StrategyGroupCount; ++g) {
    TStrategy s;
    for (const TStrategyShare& share : StrategyShares())
      if (share.Group == g) s.*share.Field = 25;  // the ground's five make 125
    EXPECT_EQ(StrategyGroupTotal(s, static_cast<TStrategyGroup>(g)), 25 * counts[g]) << g;
    for (int other = 0; other < StrategyGroupCount; ++other) {
      if (other == g) continue;
      EXPECT_EQ(StrategyGroupTotal(s, static_cast<TStrategyGroup>(other)), 0);
    }
  }
  EXPECT_EQ(StrategyGroupTotal(TStrategy{}, sgStanding), 0);
}

// The caption is the strategy's total, saturated like TStrategy's own sums.
TEST(StrategyShares, GroupCaptionsShowTheStrategysTotals) {
  TStrategy s;
  s.Punching = 40;
  s.Kicking = 30;
  s.Clinching = 20;
  s.Takedowns = 5;
  s.AvoidClinch = 100;
  s.StandUp = INT_MAX;
  s.LnP = INT_MAX;
  EXPECT_EQ(StrategyGroupCaption(s, sgStanding), "General Strategy 95 %");
  s.Takedowns = 10;
  EXPECT_EQ(StrategyGroupCaption(s, sgStanding), "General Strategy 100 %");
  EXPECT_EQ(StrategyGroupCaption(s, sgClinch), "Clinching 100 %");
  EXPECT_EQ(StrategyGroupCaption(s, sgGround), "Ground 2147483647 %");
}

// What the fight's start check says: each group that does not total 100, by the arena's name.
TEST(StrategyShares, IncompleteGroupsAreNamedWithTheirTotals) {
  TStrategy s;
  s.Punching = 100;
  s.CPunching = 103;
  s.Sub = 99;
  EXPECT_EQ(StrategyIncompleteGroupsText(s), "Clinching totals 103 %, Ground totals 99 %");
  s.CPunching = 100;
  s.Sub = 100;
  EXPECT_EQ(StrategyIncompleteGroupsText(s), "");
  s.Kicking = -5;
  EXPECT_EQ(StrategyIncompleteGroupsText(s), "General Strategy totals 95 %");
}

}  // namespace
}  // namespace zvk
