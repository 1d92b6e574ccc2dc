/*
 * Tests how an organization's per-weight-class rosters meet the fighter grid. RosterRowOf fills a
 * row from a fighter and ticks it when his name is on the roster of his own class.
 * ApplyRosterTicks walks the rows in order, adds ticked names that are missing and removes
 * unticked ones. It skips rows whose class has no roster.
 */
#include "RosterTicks.h"

#include <gtest/gtest.h>

#include "ApplicationUtils.h"
#include "Organization.h"
#include "WritableRoot.h"

namespace zvk {
namespace {

TRosterRow Row(const std::string& name, int weightClass, bool ticked) {
  TRosterRow row;
  row.Name = name;
  row.WeightClass = weightClass;
  row.UnderContract = ticked;
  return row;
}

TEST(RosterTicks, RosterOfWeightClassAndListContains) {
  TOrganization o;
  o.Rosters[5] = {"Lee Rand"};
  // Classes outside the rosters' range, here -1 and 8, give nullptr.
  EXPECT_EQ(RosterOfWeightClass(o, 5), &o.Rosters[5]);
  EXPECT_EQ(RosterOfWeightClass(o, -1), nullptr);
  EXPECT_EQ(RosterOfWeightClass(o, 8), nullptr);
  // Names must match whole, but case is ignored; an empty name matches nothing.
  EXPECT_TRUE(ListContains("LEE rand", o.Rosters[5]));
  EXPECT_FALSE(ListContains("Lee Randall", o.Rosters[5]));
  EXPECT_FALSE(ListContains("", o.Rosters[5]));
}

TEST(RosterTicks, ARowIsTickedFromTheRosterOfTheFightersOwnClass) {
  test::WritableRoot root;
  TApplicationUtils utils(root.program, nullptr, false);
  utils.WeightClasses = {"Bantamweight", "Featherweight", "Lightweight"};
  TOrganization o;
  o.Rosters[0] = {"Moved Man"};
  o.Rosters[2] = {"moved man", "Light One"};

  TFighter f;
  f.Name = "Moved Man";
  f.Nickname = "The Mover";
  f.WeightClass = 2;  // his file moved from BW to LW
  // The tick comes from Rosters[2], his current class, not from the class-0 roster that also names
  // him.
  TRosterRow row = RosterRowOf(f, o, utils);
  EXPECT_EQ(row.Name, "Moved Man");
  EXPECT_EQ(row.Nickname, "The Mover");
  EXPECT_EQ(row.WeightClassName, "Lightweight");
  EXPECT_EQ(row.WeightClass, 2);
  EXPECT_TRUE(row.UnderContract);

  o.Rosters[2] = {"Light One"};
  EXPECT_FALSE(RosterRowOf(f, o, utils).UnderContract);

  // A class the lists lack shows no class name and no tick, and stops nothing.
  f.WeightClass = 7;
  // Class 7 has a roster but no name among the three class names; class 12 has no roster at all.
  row = RosterRowOf(f, o, utils);
  EXPECT_EQ(row.WeightClassName, "");
  EXPECT_FALSE(row.UnderContract);
  f.WeightClass = 12;
  EXPECT_FALSE(RosterRowOf(f, o, utils).UnderContract);
}

TEST(RosterTicks, TicksAddAndRemoveNamesInRowOrder) {
  TOrganization o;
  o.Rosters[0] = {"Kept Off Grid", "Already", "LEAVING", "Leaving"};
  o.Rosters[3] = {"Welter"};
  const TRosterRows rows = {
      Row("New One", 0, true), Row("Already", 0, true),  Row("Leaving", 0, false),
      Row("New Two", 0, true), Row("Never", 0, false),   Row("Welter", 3, false),
      Row("Nowhere", 9, true), Row("Nowhere", -1, true),
  };
  // Traced: New One and New Two are appended, and Already is not doubled. Leaving removes LEAVING,
  // the first match. Never was absent, Welter empties class 3, and both Nowhere rows are ignored.
  ApplyRosterTicks(rows, o);
  // The first line equal without case goes; names without a row stay; nothing is doubled.
  EXPECT_EQ(o.Rosters[0], (TStrings{"Kept Off Grid", "Already", "Leaving", "New One", "New Two"}));
  EXPECT_TRUE(o.Rosters[3].empty());
  // Five names remain across all the rosters.
  EXPECT_EQ(o.FighterCount(), 5);
}

TEST(RosterTicks, NoRowsChangeNothing) {
  TOrganization o;
  o.Rosters[1] = {"A", "B"};
  ApplyRosterTicks({}, o);
  EXPECT_EQ(o.Rosters[1], (TStrings{"A", "B"}));
}

}  // namespace
}  // namespace zvk
