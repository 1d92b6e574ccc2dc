/*
 * Checks the text helpers that turn organization data into messages and labels: reload and
 * start-up reports, hype colours and percentages, budget names, favourite fighters, contenders and
 * champions. Most tests run a table of inputs against the exact expected string or value, so any
 * change to wording, to singular or plural forms or to a band edge fails a named case. The
 * Fighters helper builds the numbered fighter lists that the name tests read from.
 */
#include "OrganizationTexts.h"

#include <gtest/gtest.h>

#include <limits>

#include "Organization.h"

namespace zvk {
namespace {

// The counts pick singular or plural nouns ("1 organization", "2 stored events"), and the sentence
// about unread files appears only when failures is nonzero, ending in "it" for one file and "them"
// for more.
TEST(OrganizationTexts, ReloadReportSaysWhatWasReadAndWhatWasNot) {
  const struct {
    size_t organizations, events, failures;
    const char* text;
  } cases[] = {
      {3, 2, 0, "3 organizations and 2 stored events read."},
      {1, 1, 0, "1 organization and 1 stored event read."},
      {0, 0, 1,
       "0 organizations and 0 stored events read. 1 file could not be read: \"Check Fighters "
       "Compatibility\" lists it."},
      {2, 0, 3,
       "2 organizations and 0 stored events read. 3 files could not be read: \"Check Fighters "
       "Compatibility\" lists them."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReloadReportText(c.organizations, c.events, c.failures), c.text);
}

// With nothing unread the text is empty; files and history lines are joined by "and" when both are
// nonzero, and the pronoun is "them" whenever more than one thing is named.
TEST(OrganizationTexts, StartUpSaysWhatItCouldNotRead) {
  const struct {
    size_t files, lines;
    const char* text;
  } cases[] = {
      {0, 0, ""},
      {1, 0, "1 file could not be read: \"Check Fighters Compatibility\" lists it."},
      {2, 1,
       "2 files could not be read and 1 line of a fight history did not read: \"Check Fighters "
       "Compatibility\" lists them."},
      {0, 3,
       "3 lines of fight histories did not read: \"Check Fighters Compatibility\" lists them."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UnreadAtStartText(c.files, c.lines), c.text);
}

// Bands are chosen on the rounded value: 50.5 rounds to 50 and stays red while 50.51 rounds to 51
// and turns orange; likewise 80.5 stays green and 150.5 stays blue. Red covers up to 50, orange 51
// to 65, green 66 to 80, lime 81 to 95 and blue 96 to 150; from 151 the colour is yellow and bold.
// NaN and negative values fall into red.
TEST(OrganizationTexts, HypeColourBandsMeetAndRoundHalvesToEven) {
  const struct {
    double hype;
    int colour;
    bool bold;
  } cases[] = {
      {50.0, kHypeRed, false},
      {-12.0, kHypeRed, false},
      {50.5, kHypeRed, false},
      {50.51, kHypeOrange, false},
      {65.0, kHypeOrange, false},
      {66.0, kHypeGreen, false},
      {80.4, kHypeGreen, false},
      {80.5, kHypeGreen, false},
      {81.0, kHypeLime, false},
      {95.0, kHypeLime, false},
      {96.0, kHypeBlue, false},
      {98.0, kHypeBlue, false},
      {99.0, kHypeBlue, false},
      {150.0, kHypeBlue, false},
      {150.5, kHypeBlue, false},
      {151.0, kHypeYellow, true},
      {12345.0, kHypeYellow, true},
      {1e300, kHypeYellow, true},
      {std::numeric_limits<double>::quiet_NaN(), kHypeRed, false},
  };
  for (const auto& c : cases) {
    const THypeColour colour = HypeColour(c.hype);
    EXPECT_EQ(colour.Colour, c.colour) << c.hype;
    EXPECT_EQ(colour.Bold, c.bold) << c.hype;
  }
  // Every rounded value from far below to far above has a band: none is left unpainted.
  for (int e = -200; e <= 20000; ++e)
    EXPECT_NE(HypeColour(e).Colour, 0) << e;
  // The percentage is written with a comma as the decimal mark and two decimals.
  EXPECT_EQ(HypeText(50.0), "50,00 %");
  // Held to the largest written real: a number, never "inf".
  EXPECT_EQ(HypeText(std::numeric_limits<double>::infinity()).rfind("17976931348623", 0), 0u);
}

// Budgets 0 to 4 each have a name; any other value, below or above, gives "Unknown".
TEST(OrganizationTexts, BudgetNamesTheFiveLevelsAndUnknownOtherwise) {
  const std::pair<int, const char*> cases[] = {{0, "Poor"},    {1, "Low"},  {2, "Average"},
                                               {3, "High"},    {4, "Rich"}, {5, "Unknown"},
                                               {-1, "Unknown"}};
  for (const auto& [budget, text] : cases)
    EXPECT_EQ(BudgetText(budget), text) << budget;
}

// Builds count fighters named prefix plus index, so Fighters(3) holds F0, F1 and F2 in that order.
TFighterList Fighters(int count, const std::string& prefix = "F") {
  TFighterList list;
  for (int i = 0; i < count; ++i) {
    auto f = std::make_shared<TFighter>();
    f->Name = prefix + std::to_string(i);
    list.push_back(f);
  }
  return list;
}

// A non-empty list shows the first size/20 + 1 names: 19 fighters show one, 20 show two, and 45
// show 45/20 + 1 = 3. An empty list gives an empty string.
TEST(OrganizationTexts, FavouriteFightersShowOneNameForEveryTwentyFighters) {
  EXPECT_EQ(FavouriteFightersText({}), "");
  EXPECT_EQ(FavouriteFightersText(Fighters(19)), "F0");
  EXPECT_EQ(FavouriteFightersText(Fighters(20)), "F0, F1");
  EXPECT_EQ(FavouriteFightersText(Fighters(45)), "F0, F1, F2");
}

// Contenders are the first three fighters of the list after the champion of the given class is
// skipped; slots left over stay empty strings.
TEST(OrganizationTexts, ContendersLeaveOutTheChampionAndEmptyTheMissing) {
  TOrganization org;
  org.Champions = {"B0", "F0"};  // a short list: classes from 2 on are vacant
  // Class 1's champion is F0, so it is skipped and F1 to F3 follow.
  EXPECT_EQ(Contenders(Fighters(5), org, 1), (std::array<std::string, 3>{"F1", "F2", "F3"}));
  EXPECT_EQ(Contenders(Fighters(3), org, 1), (std::array<std::string, 3>{"F1", "F2", ""}));
  // Class 0's champion, B0, is not in the list, so nothing is skipped.
  EXPECT_EQ(Contenders(Fighters(5), org, 0), (std::array<std::string, 3>{"F0", "F1", "F2"}));
  // Class 6 lies past the champions list, so it has no champion and the list is taken from its
  // start.
  EXPECT_EQ(Contenders(Fighters(5), org, 6), (std::array<std::string, 3>{"F0", "F1", "F2"}));
  EXPECT_EQ(Contenders({}, org, 7), (std::array<std::string, 3>{"", "", ""}));
  org.Champions.push_back("");
  // An empty champion name and a class outside the list, including -1, both read "Vacant".
  const std::pair<int, const char*> champions[] = {
      {0, "B0"}, {1, "F0"}, {2, "Vacant"}, {3, "Vacant"}, {-1, "Vacant"}};
  for (const auto& [weightClass, text] : champions)
    EXPECT_EQ(ChampionText(org, weightClass), text) << weightClass;
}

}  // namespace
}  // namespace zvk
