/*
 * Tests the fighter grid: the column table and its layout, the row that FighterGridRowOf builds
 * from one fighter, the fighters ListedFighters picks from the class pools, row colours, filter
 * conditions, and loading organization rosters into TFighterListUtils. The pools are real
 * TFighterListUtils objects over a writable temporary root. Fighters are shared pointers, so a
 * listing can be checked for holding the pools' own objects.
 */
#include "FighterGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ApplicationUtils.h"
#include "BoutMaking.h"
#include "Numbers.h"
#include "Organization.h"
#include "TextFile.h"
#include "TraceLines.h"
#include "TraceLog.h"
#include "WritableRoot.h"

namespace zvk {
namespace {

// Returns a shared pointer so that a listing can be compared by identity with the pool's entry.
PFighter MakeFighter(const std::string& name, int weightClass, bool retired = false) {
  auto f = std::make_shared<TFighter>();
  f->Name = name;
  f->WeightClass = weightClass;
  f->Retired = retired;
  return f;
}

// In these tests, a Result of 1 is a win, 0 a loss and -1 a draw, as the win, loss and draw counts
// checked below show.
TFightResult Fight(int result, int resultType, int score, bool title = false,
                   bool championBefore = false, bool championAfter = false) {
  TFightResult r;
  r.Result = result;
  r.ResultType = resultType;
  r.FightScore = score;
  r.TitleBout = title;
  r.ChampionBefore = championBefore;
  r.ChampionAfter = championAfter;
  return r;
}

std::vector<std::string> Names(const TFighterList& list) {
  std::vector<std::string> names;
  for (const PFighter& f : list)
    names.push_back(f->Name);
  return names;
}

TEST(FighterGridColumns, LayoutShowsEveryColumnOnceBandByBand) {
  // Every index from 0 to kFighterGridColumnCount - 1 appears in the layout.
  std::set<int> seen(FighterGridLayout.begin(), FighterGridLayout.end());
  EXPECT_EQ(seen.size(), static_cast<size_t>(kFighterGridColumnCount));
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), kFighterGridColumnCount - 1);
  // A band's columns stand together, the bands in their order: the band row above the headers
  // can only span them so.
  int band = gbFighter;
  // Bands must never go down along the layout, so each band's columns form one run.
  for (int c : FighterGridLayout) {
    const int b = FighterGridColumns[static_cast<size_t>(c)].Band;
    EXPECT_GE(b, band) << FighterGridColumns[static_cast<size_t>(c)].Caption;
    band = b;
  }
  const auto count = [](TFighterGridBand b) {
    return std::count_if(FighterGridColumns.begin(), FighterGridColumns.end(),
                         [b](const TFighterGridColumn& c) { return c.Band == b; });
  };
  EXPECT_EQ(count(gbStats), 19);
  EXPECT_EQ(count(gbRecord), 8);
  EXPECT_EQ(count(gbMiscellaneous), 3);
  // The "%" column is derived and cannot be edited, while column 22 can.
  EXPECT_FALSE(FighterGridColumnEditable(kGridPercentColumn));
  EXPECT_TRUE(FighterGridColumnEditable(22));
}

TEST(FighterGridRows, ValuesOfAFighterWithAndWithoutFights) {
  const TStrings classes = {"Bantamweight", "Featherweight", "Lightweight"};
  TStrings misc(130);
  for (size_t i = 0; i < misc.size(); ++i)
    misc[i] = "misc " + std::to_string(i);

  TFighter f;
  f.Name = "Ivo Brandt";
  f.Nickname = "The Wall";
  f.Country = "Estonia";
  f.TeamName = "North Camp";
  f.WeightClass = 2;
  f.Punches = 12.375;  // raw, never rounded
  f.KORes = 7;
  f.ClinchGrappling = 9.5;
  // Fights are listed oldest first, so the last one decides the current run: here it is the draw,
  // which gives 0.
  f.History.Fights = {Fight(1, 0, 40, true, false, true), Fight(1, 1, 30, true, true, true),
                      Fight(0, 0, 20), Fight(0, 1, 10), Fight(-1, 5, 5)};
  const TFighterGridRow row = FighterGridRowOf(f, classes, misc);
  EXPECT_EQ(row.Text(0), "Ivo Brandt");
  EXPECT_EQ(row.Text(1), "The Wall");
  // The WeightClass value is used as an index into classes, so 2 gives "Lightweight".
  EXPECT_EQ(row.Text(2), "Lightweight");
  EXPECT_EQ(row.Text(27), "North Camp");
  EXPECT_EQ(row.Text(28), "Estonia");
  EXPECT_EQ(row.Text(33), "misc 118");  // five fights, total score 105
  EXPECT_EQ(row.Numbers[3], 12.375);
  EXPECT_EQ(row.Numbers[20], 7);
  EXPECT_EQ(row.Numbers[34], 9.5);
  EXPECT_EQ(row.Numbers[22], f.RankingPoints());
  // Columns 23, 24 and 25 count the 2 wins, the 2 losses and the 1 draw.
  EXPECT_EQ(row.Numbers[23], 2);
  EXPECT_EQ(row.Numbers[24], 2);
  EXPECT_EQ(row.Numbers[25], 1);
  EXPECT_EQ(row.WeightClass(), 2);
  EXPECT_EQ(row.Numbers[29], 2);
  EXPECT_EQ(row.Numbers[30], 0);  // the last fight was a draw
  EXPECT_EQ(row.Numbers[31], 2);
  EXPECT_EQ(row.Numbers[32], 1);
  EXPECT_EQ(row.Text(kGridPercentColumn), FormatFloat("0.00", f.OverallPercent()));
  // "%" shows its text and sorts by its value: 9,50 before 55,00.
  EXPECT_EQ(row.Numbers[kGridPercentColumn], f.OverallPercent());
  EXPECT_TRUE(FighterGridSortsByNumber(kGridPercentColumn));
  EXPECT_TRUE(FighterGridSortsByNumber(3));
  EXPECT_FALSE(FighterGridSortsByNumber(kGridNameColumn));
  EXPECT_EQ(row.Detail, (std::array<int, kFighterDetailCount>{2, 1, 1, 2, 1, 1, 1}));

  // No fights: every record value 0 and the no-fights wording. A class without a name in the
  // list gives an empty text, not an error in the middle of filling the grid.
  TFighter rookie;
  rookie.Name = "New Man";
  rookie.WeightClass = 7;
  const TFighterGridRow empty = FighterGridRowOf(rookie, classes, misc);
  // Class 7 lies past the three class names, so its text is empty.
  EXPECT_EQ(empty.Text(2), "");
  EXPECT_EQ(empty.Text(33), "misc 91");
  for (int c : {23, 24, 25, 29, 30, 31, 32})
    EXPECT_EQ(empty.Numbers[static_cast<size_t>(c)], 0) << c;
  EXPECT_EQ(empty.Detail, (std::array<int, kFighterDetailCount>{}));
  // An empty list of texts gives an empty text rather than an error.
  EXPECT_EQ(FighterGridRowOf(rookie, classes, {}).Text(33), "");

  // A losing run counts below zero.
  rookie.History.Fights = {Fight(1, 4, 10), Fight(0, 4, 10), Fight(0, 0, 10)};
  // Two losses in a row after a win give -2.
  EXPECT_EQ(FighterGridRowOf(rookie, classes, misc).Numbers[30], -2);
}

TEST(FighterGridListing, CheckedClassesInPoolOrderAndRetiredOnlyWhenShown) {
  test::WritableRoot root;
  TApplicationUtils utils(root.program, nullptr, false);
  TFighterListUtils pools(utils, nullptr, false);
  // ClassLists is indexed by weight class, and each list keeps the order in which fighters were
  // put into it.
  pools.ClassLists[0] = {MakeFighter("Zed", 0), MakeFighter("Old Al", 0, true),
                         MakeFighter("Amir", 0)};
  pools.ClassLists[3] = {MakeFighter("Wes", 3, true), MakeFighter("Cole", 3)};
  pools.ClassLists[7] = {MakeFighter("Huge", 7)};

  // Retired fighters are counted only when they are shown.
  EXPECT_EQ(VisibleCount(pools.ClassLists[0], false), 2);
  EXPECT_EQ(VisibleCount(pools.ClassLists[0], true), 3);
  EXPECT_EQ(VisibleCount({}, true), 0);

  TFighterGridFilter filter;
  EXPECT_TRUE(ListedFighters(pools, filter).empty());  // no class checked: nobody
  filter.Classes[7] = filter.Classes[3] = filter.Classes[0] = true;
  // The classes are listed by class index, not in the order they were checked: 0, 3 and then 7.
  EXPECT_EQ(Names(ListedFighters(pools, filter)),
            (std::vector<std::string>{"Zed", "Amir", "Cole", "Huge"}));
  filter.ShowRetired = true;
  EXPECT_EQ(Names(ListedFighters(pools, filter)),
            (std::vector<std::string>{"Zed", "Old Al", "Amir", "Wes", "Cole", "Huge"}));
  filter.Classes[0] = false;
  EXPECT_EQ(Names(ListedFighters(pools, filter)),
            (std::vector<std::string>{"Wes", "Cole", "Huge"}));
  // The grid holds the pools' own fighters, not copies.
  EXPECT_EQ(ListedFighters(pools, filter)[0], pools.ClassLists[3][0]);
}

TEST(FighterGridListing, RowColours) {
  test::WritableRoot root;
  TApplicationUtils utils(root.program, nullptr, false);
  TFighterListUtils pools(utils, nullptr, false);
  pools.ClassLists[1] = {MakeFighter("Old Champ", 1, true), MakeFighter("Old Boy", 1, true),
                         MakeFighter("Active", 1)};
  TOrganization org;
  // Champions holds one name per class index. Class 0's empty name stands for a vacant title.
  org.Champions = {"", "Old Champ"};

  struct TCase {
    const char* Name;
    int Class;
    bool ShowRetired;
    TGridRowColour Colour;
  };
  const TCase cases[] = {
      {"Old Champ", 1, true, TGridRowColour::Champion},  // champion before retired
      {"Old Champ", 1, false, TGridRowColour::Champion},
      {"Old Boy", 1, true, TGridRowColour::Retired},
      {"Old Boy", 1, false, TGridRowColour::Default},
      {"Active", 1, true, TGridRowColour::Default},
      {"Old Boy", 2, true, TGridRowColour::Default},   // not in that class's pool
      {"Gone Man", 1, true, TGridRowColour::Default},  // left the pools since the fill
      {"", 1, true, TGridRowColour::Default},          // a vacant title names nobody
  };
  for (const TCase& c : cases)
    EXPECT_EQ(FighterRowColour(c.Name, c.Class, org, pools, c.ShowRetired), c.Colour)
        << c.Name << " " << c.Class << " " << c.ShowRetired;
}

TEST(FighterGridFilterBox, ConditionsOnTextAndNumberColumns) {
  struct TCase {
    const char* Condition;
    const char* Text;
    double Number;
    bool TextMatch;
    bool NumberMatch;
  };
  // A blank condition matches everything. A bare word or number matches text as a case-insensitive
  // substring and matches a number by equality. A leading operator compares numbers only, and a
  // space may follow it.
  const TCase cases[] = {
      {"", "anything", 3, true, true},
      {"   ", "anything", 3, true, true},
      {"bran", "Ivo Brandt", 0, true, false},
      {"BRANDT", "Ivo Brandt", 0, true, false},
      {"brandtx", "Ivo Brandt", 0, false, false},
      {"15", "", 15, false, true},
      {"15", "Class 15", 14.9, true, false},
      {"> 15", "", 15, false, false},
      {">15", "", 15.5, false, true},
      {">=15", "", 15, false, true},
      {"<12,5", "", 12.4, false, true},
      {"<12.5", "", 12.5, false, false},
      {"<=12.5", "", 12.5, false, true},
      {"<>3", "", 3, false, false},
      {"<> 3", "", 4, false, true},
      {"= -2", "", -2, false, true},
      {"> abc", "", 100, false, false},  // no number: matches no number
      {">", "", 1, false, false},
  };
  for (const TCase& c : cases) {
    const TGridCondition condition(c.Condition);
    EXPECT_EQ(condition.MatchesText(c.Text), c.TextMatch) << c.Condition << " / " << c.Text;
    EXPECT_EQ(condition.MatchesNumber(c.Number), c.NumberMatch) << c.Condition << " / " << c.Number;
  }

  TFighterGridRow row;
  row.Texts = {"Ivo Brandt", "The Wall", "Lightweight", "55,00", "North Camp", "Estonia", "Hot"};
  row.Numbers[6] = 16;
  // Column -1 searches every text of the row.
  EXPECT_TRUE(RowMatches(row, -1, TGridCondition("camp")));  // any text column
  // A bare number never matches a number column when the search covers all columns.
  EXPECT_FALSE(RowMatches(row, -1, TGridCondition("16")));   // numbers are not texts
  EXPECT_TRUE(RowMatches(row, 6, TGridCondition(">15")));
  EXPECT_FALSE(RowMatches(row, 6, TGridCondition("<15")));
  EXPECT_TRUE(RowMatches(row, 28, TGridCondition("esto")));
  EXPECT_FALSE(RowMatches(row, 0, TGridCondition("esto")));
  // A column outside the row matches only the empty condition.
  EXPECT_FALSE(RowMatches(row, 99, TGridCondition("x")));
  EXPECT_TRUE(RowMatches(row, 99, TGridCondition("")));
}

// An organization's rosters: a fighter file that does not read is skipped and listed with the
// incompatible files, and everything else still loads.
TEST(FighterGridListing, RostersSkipAndListUnreadableFiles) {
  test::WritableRoot root;
  TApplicationUtils utils(root.program, nullptr, false);
  const auto save = [&](const std::string& cls, const std::string& name) {
    TFighter f;
    f.Name = name;
    f.SaveToFolder(utils.FightersDir + cls);
  };
  save("BW", "Alda Venn");
  save("BW", "Bram Oster");
  save("HW", "Tor Gunn");
  // A file of two lines does not read as a fighter, so loading it fails.
  const std::string broken = utils.FightersDir + "BW/Broken.txt";
  WriteLines(broken, {"1", "Half a fighter"});

  TTraceLog log;
  TFighterListUtils pools(utils, &log, false);
  pools.IncompatibleFiles = {"from an earlier load"};
  std::array<TStrings, TFighterListUtils::ClassCount> rosters;
  // Roster names map to files in the class's folder: class 0 reads from BW and class 6 from HW.
  rosters[0] = {"Alda Venn", "Broken", "Nobody Here", "Bram Oster"};
  rosters[6] = {"Tor Gunn"};
  pools.LoadRosters(rosters);
  EXPECT_EQ(Names(pools.ClassLists[0]), (std::vector<std::string>{"Alda Venn", "Bram Oster"}));
  EXPECT_EQ(Names(pools.ClassLists[6]), std::vector<std::string>{"Tor Gunn"});
  EXPECT_TRUE(pools.ClassLists[2].empty());
  // LoadRosters replaces the earlier list. The broken file is listed, while "Nobody Here" has no
  // file and is left out without being listed.
  EXPECT_EQ(pools.IncompatibleFiles, TStrings{broken});
  const std::vector<std::string> lines = test::TraceLines(log);
  // Each unreadable file is also written to the trace with the "[Uncompatible ->] " prefix.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[Uncompatible ->] " + broken), lines.end());

  // Loading good rosters again clears the list.
  rosters[0] = {"Alda Venn"};
  pools.LoadRosters(rosters);
  EXPECT_TRUE(pools.IncompatibleFiles.empty());
  // The new rosters replace the pools, so the count is Alda Venn plus Tor Gunn, which is 2.
  EXPECT_EQ(pools.FighterCount(), 2);
}

}  // namespace
}  // namespace zvk
