/*
 * Checks that a fighter file in the old text layout reads into a TOldFighter. ReadLines supplies
 * the lines, and ReadOldFighter turns them into fields and an ordered attribute list. The height
 * and weight line parsers are also tested on their own. A file cut short is padded by PadOldLayout
 * to 35 lines of zeros before it is read. A number line that cannot be read raises EConvertError,
 * naming the file and the line counted from 1.
 */
#include "OldFighterLayout.h"

#include <gtest/gtest.h>

#include "Errors.h"
#include "TextFile.h"

namespace zvk {
namespace {

// The path is built once from the ZVK_FIXTURES macro, so every test here starts from the same
// fixture file.
const std::string kFixture = std::string(ZVK_FIXTURES) + "/old-layout/Old Timer.txt";

TEST(OldFighterLayout, ReadsTheFixture) {
  const TOldFighter old = ReadOldFighter(ReadLines(kFixture), kFixture);
  EXPECT_EQ(old.Name, "Old Timer");
  EXPECT_EQ(old.Nickname, "The Veteran");
  EXPECT_EQ(old.Country, "Brazil");
  EXPECT_EQ(old.BirthYear, 1975);
  EXPECT_EQ(old.SherdogId, 4321);
  EXPECT_EQ(old.DirtyFighting, 2);
  EXPECT_EQ(old.Team, "");  // "0" is no team
  EXPECT_TRUE(old.HeightRead);
  EXPECT_EQ(old.HeightFeet, 5);
  EXPECT_EQ(old.HeightInches, 11);
  EXPECT_TRUE(old.WeightRead);
  EXPECT_EQ(old.Weight, 185);
  ASSERT_EQ(old.Attributes.size(), 18u);  // no clinch grappling in this layout
  // Attributes keep the file's order, not TAttribute's: ground game comes eleventh with 18,
  // between GnP and submissions. The 12.5 shows that a fractional value is read; the error text
  // below says the layout writes it with a decimal comma.
  const std::pair<TAttribute, double> expected[] = {
      {atPunches, 12.5},      {atKicks, 11},        {atStrength, 10},   {atClinchStriking, 9},
      {atAgility, 8},         {atDodging, 7},       {atHeart, 6},       {atTakedowns, 5},
      {atTDDef, 4},           {atGnP, 3},           {atGroundGame, 18}, {atSubmissions, 2},
      {atSubDef, 1},          {atConditioning, 13}, {atToughness, 14},  {atControl, 15},
      {atAggressiveness, 16}, {atKORes, 17}};
  // Each failing check is tagged with its index i, so a mismatch shows which position of the list
  // went wrong.
  for (size_t i = 0; i < old.Attributes.size(); ++i) {
    EXPECT_EQ(old.Attributes[i].first, expected[i].first) << i;
    EXPECT_EQ(old.Attributes[i].second, expected[i].second) << i;
  }
}

TEST(OldFighterLayout, HeightLines) {
  struct Case {
    const char* line;
    bool read;
    int feet, inches;
  };
  // Height is read only when a feet'inches pair is followed by more text. "5'11" alone, no
  // apostrophe, or non-digit inches all fail. So does the padding value "0". On a failure feet and
  // inches stay 0.
  const Case cases[] = {{"5'11 tall", true, 5, 11}, {"5'11", false, 0, 0},
                        {"511 x", false, 0, 0},     {"5'x x", false, 0, 0},
                        {"6'0 (183)", true, 6, 0},  {"0", false, 0, 0}};
  for (const Case& c : cases) {
    int feet = 0, inches = 0;
    EXPECT_EQ(ParseOldHeight(c.line, feet, inches), c.read) << c.line;
    EXPECT_EQ(feet, c.feet) << c.line;
    EXPECT_EQ(inches, c.inches) << c.line;
  }
}

TEST(OldFighterLayout, WeightLines) {
  // A weight is read from digits followed directly by "lbs", by a blank and a word, or by nothing.
  const std::pair<const char*, int> read[] = {{"185lbs", 185}, {"185 pounds", 185}, {"185", 185}};
  for (const auto& [line, pounds] : read) {
    int w = 0;
    EXPECT_TRUE(ParseOldWeight(line, w)) << line;
    EXPECT_EQ(w, pounds) << line;
  }
  // A blank before "lbs", no digits at all, or an empty line all fail.
  for (const char* line : {"185 lbs", "heavy", "", "lbs"}) {
    int w = 0;
    EXPECT_FALSE(ParseOldWeight(line, w)) << line;
  }
}

TEST(OldFighterLayout, ShortFileIsPaddedWithZeros) {
  TStrings lines = ReadLines(kFixture);
  // Cutting the list to 20 lines keeps name and nickname but drops the later lines. The padded "0"
  // then gives the text "0" for Country, 0 for BirthYear, and no team.
  lines.resize(20);
  const TOldFighter old = ReadOldFighter(lines, kFixture);
  EXPECT_EQ(old.Name, "Old Timer");
  EXPECT_EQ(old.Nickname, "The Veteran");
  EXPECT_EQ(old.Country, "0");
  EXPECT_EQ(old.BirthYear, 0);
  EXPECT_EQ(old.Team, "");
  EXPECT_FALSE(old.HeightRead);  // message line 5
  // The padded "0" weight line counts as read, with weight 0. The same "0" as a height line fails,
  // as HeightLines shows.
  EXPECT_TRUE(old.WeightRead);
  EXPECT_EQ(old.Weight, 0);
  // Padding an empty list yields the layout's full 35 lines.
  EXPECT_EQ(PadOldLayout({}).size(), 35u);
}

TEST(OldFighterLayout, UnreadableNumberLinesRaiseNamingTheFileAndLine) {
  for (int line : {0, 16, 23, 25, 26, 32}) {
    TStrings lines = ReadLines(kFixture);
    // Padding first makes every index in the list valid before the line is overwritten.
    lines = PadOldLayout(lines);
    lines[line] = "lots";
    try {
      // The name passed here, not the fixture path, is the one the message must quote.
      ReadOldFighter(lines, "Import/Old Timer.txt");
      // Reaching this line means no exception was raised for this line.
      ADD_FAILURE() << line;
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()),
                "\"Import/Old Timer.txt\", line " + std::to_string(line + 1) + " should hold " +
                    (line >= 25 ? "a whole number" : "a number (with a decimal comma, as 12,5)") +
                    ", not 'lots'.");
    }
  }
}

}  // namespace
}  // namespace zvk
