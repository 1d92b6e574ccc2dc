/*
 * Checks the text helpers behind the fighter profile. Attribute values are shown with a comma
 * decimal and two places, bar positions are kept to the 0 to 20 scale, header lines are built from
 * a TFighter and its fight history, record rows and lines are read from either side of a fight,
 * and single-byte text is upper-cased. Each test builds its fighter in place. Fight fills every
 * field but the names, result and description with fixed values, so rows can be compared field by
 * field.
 */
#include "FighterProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace zvk {
namespace {

TEST(FighterProfile, AttributeTextsAndBars) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Each case pairs a value with its expected label and bar position. A null text skips the label
  // check, so infinity is tested only for its bar.
  const struct {
    double value;
    const char* text;
    int bar;
  } cases[] = {
      {12.5, "12,50", 12},   // halves to even
      {13.5, "13,50", 14},   //
      {15, "15,00", 15},     //
      {0.4, "0,40", 0},      //
      {20, "20,00", 20},     //
      {27.25, "27,25", 20},  // a file's value beyond the scale fills the bar and no more
      {-3, "-3,00", 0},      //
      {nan, "0,00", 0},      // nothing non-finite reaches a label
      {inf, nullptr, 0},
  };
  for (const auto& c : cases) {
    // Only cases with a text compare the label, while the bar is compared for every case.
    if (c.text) {
      EXPECT_EQ(ProfileAttributeText(c.value), c.text) << c.value;
    }
    // Traced from the table: 12.5 gives 12 and 13.5 gives 14, so the halves go to the even
    // neighbour. 27.25 gives 20 and -3 gives 0, so the position never leaves 0..20.
    EXPECT_EQ(ProfileBarPosition(c.value), c.bar) << c.value;
  }
}

TEST(FighterProfile, EveryAttributeOnceWithTheFormsNames) {
  std::set<int> seen;
  for (const TProfileAttribute& a : ProfileAttributes())
    seen.insert(a.Attribute);
  // A repeated attribute would shrink the set below AttributeCount, so equal sizes mean each index
  // appears once.
  EXPECT_EQ(seen.size(), static_cast<size_t>(AttributeCount));
  // Entries 0, 4 and 11 must carry exactly these control names, since lookups by index rely on
  // them.
  EXPECT_STREQ(ProfileAttributes()[0].Label, "lbPunch");
  EXPECT_STREQ(ProfileAttributes()[4].Bar, "pbStrenght");
  EXPECT_STREQ(ProfileAttributes()[11].Label, "lnGroundGame");
}

// Result takes 1, 0 or -1, which the record tests below show as W, L and D.
TFightResult Fight(const std::string& fighter, const std::string& opponent, int result,
                   const std::string& desc) {
  TFightResult r;
  r.Fighter = fighter;
  r.Opponent = opponent;
  r.Event = "Night One";
  r.Organization = "MFL";
  r.Round = 2;
  r.Time = "3:41";
  r.Method = "TKO";
  r.Result = result;
  r.ResultDesc = desc;
  return r;
}

TEST(FighterProfile, HeaderTexts) {
  TFighter f;
  f.Name = "Colm Hennessy";
  f.HeightFeet = 5;
  f.HeightInches = 10;
  f.Weight = 170;
  f.BirthYear = 1991;
  f.Strength = 300.125;
  TProfileHeader h = ProfileHeader(f);
  EXPECT_EQ(h.Name, "Colm Hennessy");
  EXPECT_EQ(h.Height, "Height: 5 ft 10 in");
  EXPECT_EQ(h.Weight, "Weight: 170 lbs");
  EXPECT_EQ(h.BirthDate, "Birth Year: 1991");
  EXPECT_EQ(h.Record, "Record: 0 - 0 - 0");
  // With no fights the ranking is the attribute value alone: 300.125 shows as 300,13. The 10
  // ranking points given to a fight below make it 310,13.
  EXPECT_EQ(h.Ranking, "Ranking: 300,13");
  f.Weight = 170.26;
  f.History.Fights = {Fight("Colm Hennessy", "B", 1, "x"), Fight("A", "Colm Hennessy", 0, "y"),
                      Fight("Colm Hennessy", "C", -1, "z")};
  f.History.Fights[0].RankingPoints = 10;
  h = ProfileHeader(f);
  // A weight with a fraction keeps one decimal, so 170.26 shows as 170,3, while 170 was shown with
  // none.
  EXPECT_EQ(h.Weight, "Weight: 170,3 lbs");
  // Each of the three results is counted once, whichever side of the fight names him.
  EXPECT_EQ(h.Record, "Record: 1 - 1 - 1");
  EXPECT_EQ(h.Ranking, "Ranking: 310,13");
}

TEST(FighterProfile, RecordRowsAndTheirText) {
  TFighter f;
  f.Name = "Colm Hennessy";
  EXPECT_TRUE(ProfileRecordRows(f).empty());
  // With no fights there are no rows, but the record text still has its heading line with 0 - 0 -
  // 0.
  EXPECT_EQ(ProfileRecordLines(f), TStrings{"Colm Hennessy 0 - 0 - 0"});

  // The history names the fighter first or second; the row names the other one.
  f.History.Fights = {Fight("Colm Hennessy", "Naoki Fukuda", 1, "punches"),
                      Fight("Ra\xE9l Ortiz", "Colm Hennessy", 0, "rear na\xEFve choke"),
                      Fight("Colm Hennessy", "Colm Hennessy", -1, "split")};
  const std::vector<TProfileRecordRow> rows = ProfileRecordRows(f);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Versus, "Naoki Fukuda");
  EXPECT_EQ(rows[0].Result, "W");
  EXPECT_EQ(rows[0].ResultType, "TKO");
  EXPECT_EQ(rows[0].Event, "Night One");
  EXPECT_EQ(rows[0].Round, 2);
  EXPECT_EQ(rows[0].Time, "3:41");
  // The row upper-cases the description, while the record line further down keeps it as written.
  EXPECT_EQ(rows[0].Description, "PUNCHES");
  EXPECT_EQ(rows[1].Versus, "Ra\xE9l Ortiz");
  EXPECT_EQ(rows[1].Result, "L");
  EXPECT_EQ(rows[1].Description, "REAR NA\xCFVE CHOKE");
  // When both sides carry his name, the row still names him as the opponent, and -1 shows as D.
  EXPECT_EQ(rows[2].Versus, "Colm Hennessy");
  EXPECT_EQ(rows[2].Result, "D");

  const TStrings lines = ProfileRecordLines(f);
  // The record text has one heading line plus one line per fight.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Colm Hennessy 1 - 1 - 1");
  // The result letter is followed by two spaces, and the description stays lower-case inside
  // parentheses.
  EXPECT_EQ(lines[1], "W  vs Naoki Fukuda. Event: Night One (MFL) 3:41 (Round 2) TKO (punches)");
  EXPECT_EQ(ProfileRecordFileStem(f), "Colm Hennessy Record");
}

TEST(FighterProfile, UpperCaseOfWindows1252) {
  // ASCII letters change case, while digits and spaces stay as they are.
  EXPECT_EQ(UpperCase1252("abc xyz 09"), "ABC XYZ 09");
  // Bytes above the ASCII range are mapped one byte to one byte, so the upper-cased text keeps its
  // length.
  EXPECT_EQ(UpperCase1252("\xE0\xE9\xFE\xF7\xDF\x9A\x9C\x9E\xFF"),
            "\xC0\xC9\xDE\xF7\xDF\x8A\x8C\x8E\x9F");
}

}  // namespace
}  // namespace zvk
