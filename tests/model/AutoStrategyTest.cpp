/*
 * Tests three parts of TFighter. Percent rounds half to even and gives 0 when it has no total.
 * AutoStrategy turns nine attributes into the standing, clinch and ground strategy shares.
 * IncompleteReason names everything that blocks a save, one reason per line, and IsIncomplete
 * agrees with it. WithInputs sets the nine attributes these cases vary. CompleteFighter builds a
 * fighter that passes the save check, so each case can spoil one thing.
 */
#include <gtest/gtest.h>

#include "Fighter.h"

namespace zvk {
namespace {

struct Inputs {
  // The fields follow the order WithInputs copies them in: punches, kicks, clinch striking, clinch
  // grappling, takedowns, GnP, submissions, ground game, sub defence.
  double P, K, CS, CG, TD, G, S, GG, SD;
};

TFighter WithInputs(const Inputs& in) {
  TFighter f;
  f.Punches = in.P;
  f.Kicks = in.K;
  f.ClinchStriking = in.CS;
  f.ClinchGrappling = in.CG;
  f.Takedowns = in.TD;
  f.GnP = in.G;
  f.Submissions = in.S;
  f.GroundGame = in.GG;
  f.SubDef = in.SD;
  return f;
}

TEST(FighterPercent, RoundsHalvesToEvenAndGivesZeroWithoutTotal) {
  // The arguments here are part and then total, the reverse of TApplicationUtils::Percent. A total
  // of zero or below gives 0.
  EXPECT_EQ(TFighter::Percent(1, 0), 0);
  EXPECT_EQ(TFighter::Percent(1, -3), 0);
  EXPECT_EQ(TFighter::Percent(1, 8), 12);          // 12.5
  EXPECT_EQ(TFighter::Percent(3, 8), 38);          // 37.5
  // 1e308 / 1e-308 overflows to infinity, and Percent returns 0 for it.
  EXPECT_EQ(TFighter::Percent(1e308, 1e-308), 0);  // not finite: 0, never inf
}

// Standing punching, kicking, clinching, takedowns; clinch punching, knees, takedowns, avoid;
// ground submissions, GnP, positioning, LnP, stand up.
TEST(AutoStrategy, SplitsEachGroupByTheAttributes) {
  struct Case {
    const char* what;
    Inputs in;
    int standing[4];
    int clinch[4];
    int ground[5];
  };
  // Equal attributes give the same standing split, 88/4/4/4, at 1, 10 and 20, while the clinch and
  // ground splits shift with the level.
  const Case cases[] = {
      {"all 10",
       {10, 10, 10, 10, 10, 10, 10, 10, 10},
       {88, 4, 4, 4},
       {0, 0, 0, 100},
       {0, 0, 0, 2, 98}},
      {"all 1", {1, 1, 1, 1, 1, 1, 1, 1, 1}, {88, 4, 4, 4}, {0, 0, 0, 100}, {0, 0, 0, 0, 100}},
      {"all 20",
       {20, 20, 20, 20, 20, 20, 20, 20, 20},
       {88, 4, 4, 4},
       {34, 33, 33, 0},
       {33, 33, 33, 1, 0}},
      {"striker",
       {18, 14, 12, 8, 6, 6, 8, 8, 10},
       {100, 0, 0, 0},
       {49, 2, 0, 49},
       {0, 0, 0, 0, 100}},
      {"grappler",
       {8, 6, 12, 16, 18, 14, 18, 17, 15},
       {0, 0, 0, 100},
       {0, 0, 100, 0},
       {83, 0, 17, 0, 0}},
      // The four ground shares round up to 101: lay-and-pray would be -1. It is held at 0 and
      // the surplus comes off the largest share.
      {"lay-and-pray clamped",
       {10, 10, 10, 10, 10, 11, 1, 11, 12},
       {88, 4, 4, 4},
       {0, 0, 0, 100},
       {0, 1, 1, 0, 98}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TFighter f = WithInputs(c.in);
    f.AutoStrategy();
    const TStrategy& s = f.Strategy;
    // Each group is compared as a whole vector, so two swapped shares fail the test.
    EXPECT_EQ((std::vector<int>{s.Punching, s.Kicking, s.Clinching, s.Takedowns}),
              std::vector<int>(std::begin(c.standing), std::end(c.standing)));
    EXPECT_EQ((std::vector<int>{s.CPunching, s.CKnees, s.CTakedowns, s.AvoidClinch}),
              std::vector<int>(std::begin(c.clinch), std::end(c.clinch)));
    EXPECT_EQ((std::vector<int>{s.Sub, s.GnP, s.Positioning, s.LnP, s.StandUp}),
              std::vector<int>(std::begin(c.ground), std::end(c.ground)));
  }
}

TEST(AutoStrategy, NeverGivesANegativeShareOverEveryGroundInput) {
  // Every Sub and GnP value is swept, with GroundGame and SubDef in steps of three. No ground
  // share may be negative, and rounding may leave the total up to 2 away from 100.
  for (int S = 1; S <= 20; ++S)
    for (int G = 1; G <= 20; ++G)
      for (int GG = 1; GG <= 20; GG += 3)
        for (int SD = 1; SD <= 20; SD += 3) {
          TFighter f =
              WithInputs({10, 10, 10, 10, 10, double(G), double(S), double(GG), double(SD)});
          f.AutoStrategy();
          const TStrategy& s = f.Strategy;
          for (int v : {s.Sub, s.GnP, s.Positioning, s.LnP, s.StandUp})
            ASSERT_GE(v, 0) << S << " " << G << " " << GG << " " << SD;
          ASSERT_LE(std::abs(s.GroundTotal() - 100), 2);
        }
}

TEST(AutoStrategy, GroupsWithoutInputsKeepTheirValues) {
  TFighter f;
  f.Strategy.Punching = 40;
  f.Strategy.Kicking = 30;
  f.Strategy.Takedowns = 20;
  f.Strategy.Clinching = 9;  // 99: the correction still runs
  f.Strategy.Sub = 7;
  // A default fighter gives no inputs, so the shares stay as set except for the standing
  // correction. 40+30+20+9 = 99, and the missing point goes to Punching, the largest share.
  f.AutoStrategy();
  EXPECT_EQ(f.Strategy.Punching, 41);
  EXPECT_EQ(f.Strategy.Kicking, 30);
  EXPECT_EQ(f.Strategy.Sub, 7);
}

TEST(AutoStrategy, HugeAttributesGiveFiniteShares) {
  // Sums of 1e300 overflow, yet every share stays a non-negative number.
  TFighter f = WithInputs({1e300, 1e300, 1e300, 1e300, 1e300, 1e300, 1e300, 1e300, 1e300});
  f.AutoStrategy();
  for (int v : {f.Strategy.Punching, f.Strategy.AvoidClinch, f.Strategy.LnP, f.Strategy.Sub})
    EXPECT_GE(v, 0);
}

TFighter CompleteFighter() {
  TFighter f;
  f.Name = "Ana Ruiz";
  f.Nickname = "Ruiz";
  f.HeightFeet = 5;
  f.Weight = 135;
  // Every attribute is set through its index to 10. Each group then holds one share of 100, which
  // meets the 100 % rule.
  for (int i = 0; i < AttributeCount; ++i)
    f.Attribute(static_cast<TAttribute>(i)) = 10;
  f.Strategy.Punching = 100;
  f.Strategy.AvoidClinch = 100;
  f.Strategy.StandUp = 100;
  f.CareerStatus = 0;
  return f;
}

// The save check names the first thing missing or wrong (empty: the fighter may be saved).
TEST(FighterIsIncomplete, EachMissingPieceBlocksTheSaveAndIsNamed) {
  struct Case {
    const char* what;
    void (*change)(TFighter&);
    const char* reason;
  };
  // Reasons follow the check's order and are joined by newlines; an empty text means the fighter
  // may be saved. Only an attribute of exactly 0 is reported, so negative ones pass. A negative
  // share is named instead of the group total, as with 150 / -50, which totals 100. Inches,
  // country and team are not required.
  const Case cases[] = {
      {"complete", [](TFighter&) {}, ""},
      {"no name", [](TFighter& f) { f.Name.clear(); }, "The name is missing."},
      {"no nickname", [](TFighter& f) { f.Nickname.clear(); }, "The nickname is missing."},
      {"no feet", [](TFighter& f) { f.HeightFeet = 0; }, "The height is missing."},
      {"no weight", [](TFighter& f) { f.Weight = 0; }, "The weight is missing."},
      {"an attribute 0", [](TFighter& f) { f.TDDef = 0; }, "The attribute Takedowns def is 0."},
      {"clinch grappling 0", [](TFighter& f) { f.ClinchGrappling = 0; },
       "The attribute Clinch Grappling is 0."},
      {"both of two, in the check's order",
       [](TFighter& f) {
         f.Heart = 0;
         f.Strength = 0;
       },
       "The attribute Strength is 0.\nThe attribute Heart is 0."},
      {"negative attribute passes", [](TFighter& f) { f.Heart = -3; }, ""},
      {"standing 99", [](TFighter& f) { f.Strategy.Punching = 99; },
       "General Strategy totals 99 %; it must total 100 %."},
      {"standing 102 after Auto Strats' one-point correction",
       [](TFighter& f) {
         f.Strategy.Punching = 90;
         f.Strategy.Kicking = 12;
       },
       "General Strategy totals 102 %; it must total 100 %."},
      {"standing 150 / -50",
       [](TFighter& f) {
         f.Strategy.Punching = 150;
         f.Strategy.Kicking = -50;
       },
       "General Strategy: Kicking is -50 %; a share cannot be negative."},
      {"clinch 101", [](TFighter& f) { f.Strategy.CKnees = 1; },
       "Clinching totals 101 %; it must total 100 %."},
      {"ground 0", [](TFighter& f) { f.Strategy.StandUp = 0; },
       "Ground totals 0 %; it must total 100 %."},
      {"ground with a negative lay-and-pray",
       [](TFighter& f) {
         f.Strategy.StandUp = 101;
         f.Strategy.LnP = -1;
       },
       "Ground: LnP is -1 %; a share cannot be negative."},
      {"career status -1", [](TFighter& f) { f.CareerStatus = -1; }, "Choose a career status."},
      {"dirty fighting -1", [](TFighter& f) { f.DirtyFighting = -1; },
       "Choose a dirty-fighting level."},
      {"fancy submissions -1", [](TFighter& f) { f.FancySubs = -1; },
       "Choose a fancy submissions level."},
      {"several at once: every one, a line each",
       [](TFighter& f) {
         f.Nickname.clear();
         f.Agility = 0;
         f.TDDef = 0;
         // Adding 2 to CKnees brings the clinch group to 102.
         f.Strategy.CKnees += 2;
         f.CareerStatus = -1;
       },
       "The nickname is missing.\nThe attribute Agility is 0.\nThe attribute Takedowns def is 0.\n"
       "Clinching totals 102 %; it must total 100 %.\nChoose a career status."},
      {"no inches, country or team",
       [](TFighter& f) {
         f.HeightInches = 0;
         f.Country.clear();
         f.TeamName.clear();
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TFighter f = CompleteFighter();
    c.change(f);
    EXPECT_EQ(f.IncompleteReason(), c.reason);
    EXPECT_EQ(f.IsIncomplete(), std::string(c.reason) != "");
  }
}

}  // namespace
}  // namespace zvk
