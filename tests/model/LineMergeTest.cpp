#include "LineMerge.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zvk {
namespace {

// Positional files: line i is field i, merged by its number.
TEST(LineMerge, FieldsTakeEachSidesOwnChangesAndAskWhereBothChangedOneLine) {
  struct Case {
    const char* name;
    TStrings base, mine, theirs;
    TStrings merged;         // with every conflict kept as mine
    TStrings keepingTheirs;  // with every conflict kept as theirs
    std::vector<size_t> conflicts;
  };
  const Case cases[] = {
      {"nobody else changed it",
       {"a", "b", "c"},
       {"a", "B", "c"},
       {"a", "b", "c"},
       {"a", "B", "c"},
       {"a", "B", "c"},
       {}},
      {"only the other changed it",
       {"a", "b", "c"},
       {"a", "b", "c"},
       {"A", "b", "c"},
       {"A", "b", "c"},
       {"A", "b", "c"},
       {}},
      {"each changed its own line",
       {"MFL", "Douglas Halvorsen", "50,00"},
       {"MFL", "Douglas Halvorsen", "52,10"},
       {"MFL", "Ruth Amsel", "50,00"},
       {"MFL", "Ruth Amsel", "52,10"},
       {"MFL", "Ruth Amsel", "52,10"},
       {}},
      {"both changed one line alike",
       {"a", "b"},
       {"a", "x"},
       {"a", "x"},
       {"a", "x"},
       {"a", "x"},
       {}},
      {"both changed one line differently",
       {"a", "b", "c"},
       {"a", "mine", "C"},
       {"a", "theirs", "c"},
       {"a", "mine", "C"},
       {"a", "theirs", "C"},
       {1}},
      {"the disk's file grew a line",
       {"a", "b"},
       {"A", "b"},
       {"a", "b", "new"},
       {"A", "b", "new"},
       {"A", "b", "new"},
       {}},
      {"this program's file is longer",
       {"a"},
       {"a", "b", "c"},
       {"X"},
       {"X", "b", "c"},
       {"X", "b", "c"},
       {}},
      {"the disk lost a field this program changed",
       {"a", "b", "c"},
       {"a", "b", "C"},
       {"a", "b"},
       {"a", "b", "C"},
       {"a", "b"},
       {2}},
      {"a field only the shorter side left out stays a line",
       {"a", "b", "c"},
       {"a"},
       {"a", "x", "c", "d"},
       {"a", "", "", "d"},
       {"a", "x", "", "d"},
       {1}},
  };
  for (const Case& c : cases) {
    const TLineMerge merge(TMergeRule::Fields, c.base, c.mine, c.theirs);
    EXPECT_EQ(merge.Result(TMergeChoice::KeepMine), c.merged) << c.name;
    EXPECT_EQ(merge.Result(TMergeChoice::KeepTheirs), c.keepingTheirs) << c.name;
    std::vector<size_t> at;
    for (const TMergeConflict& conflict : merge.Conflicts())
      at.push_back(conflict.First);
    EXPECT_EQ(at, c.conflicts) << c.name;
  }
}

TEST(LineMerge, AFieldConflictHoldsTheThreeTexts) {
  const TLineMerge merge(TMergeRule::Fields, {"a", "b"}, {"a", "mine"}, {"a"});
  ASSERT_EQ(merge.Conflicts().size(), 1u);
  const TMergeConflict& conflict = merge.Conflicts()[0];
  EXPECT_EQ(conflict.First, 1u);
  EXPECT_EQ(conflict.Base, TStrings{"b"});
  EXPECT_EQ(conflict.Mine, TStrings{"mine"});
  EXPECT_EQ(conflict.Theirs, TStrings{});
}

// A field line that is a list of values merges value by value: a clash only where both changed
// one value, each answer keeping every value only one side changed. Lines not named as lists
// merge whole, as a record's values belong together.
TEST(LineMerge, AListOfValuesMergesValueByValue) {
  const TStrings base = {"MFL", "10,00;20,00;30,00;"};
  const TStrings mine = {"MFL", "11,00;20,00;30,00;"};
  const TStrings apart = {"MFL", "10,00;20,00;33,00;"};
  const TLineMerge merged(TMergeRule::Fields, base, mine, apart, {1});
  EXPECT_TRUE(merged.Conflicts().empty());
  EXPECT_EQ(merged.Result(), (TStrings{"MFL", "11,00;20,00;33,00;"}));

  const TStrings both = {"MFL", "12,00;20,00;33,00;"};
  const TLineMerge clash(TMergeRule::Fields, base, mine, both, {1});
  ASSERT_EQ(clash.Conflicts().size(), 1u);
  EXPECT_EQ(clash.Conflicts()[0].Values, std::vector<size_t>{0});
  EXPECT_EQ(clash.Result(TMergeChoice::KeepMine), (TStrings{"MFL", "11,00;20,00;33,00;"}));
  EXPECT_EQ(clash.Result(TMergeChoice::KeepTheirs), (TStrings{"MFL", "12,00;20,00;33,00;"}));

  // Not a list: the line clashes whole, and keeping mine keeps all of mine.
  const TLineMerge whole(TMergeRule::Fields, base, mine, both);
  ASSERT_EQ(whole.Conflicts().size(), 1u);
  EXPECT_TRUE(whole.Conflicts()[0].Values.empty());
  EXPECT_EQ(whole.Result(TMergeChoice::KeepMine), mine);
  // A list one side lengthened merges whole too.
  const TLineMerge longer(TMergeRule::Fields, base, mine, {"MFL", "10,00;20,00;30,00;40,00;"}, {1});
  ASSERT_EQ(longer.Conflicts().size(), 1u);
  EXPECT_TRUE(longer.Conflicts()[0].Values.empty());
  EXPECT_EQ(LineValues("a;;b;"), (TStrings{"a", "", "b", ""}));
}

// Lists of records (rosters, referee lists, histories): changes are found by a diff against what
// was read and applied where they stand.
TEST(LineMerge, RecordsKeepEverySidesAdditionsRemovalsAndEdits) {
  const TStrings history = {"fight 1", "fight 2", "fight 3"};
  struct Case {
    const char* name;
    TStrings base, mine, theirs;
    TStrings merged;
    size_t conflicts;
  };
  const Case cases[] = {
      {"a result appended here, an older fight edited there",
       history,
       {"fight 1", "fight 2", "fight 3", "fight 4"},
       {"fight 1", "FIGHT 2", "fight 3"},
       {"fight 1", "FIGHT 2", "fight 3", "fight 4"},
       0},
      {"the edited fight is the last one",
       history,
       {"fight 1", "fight 2", "fight 3", "fight 4"},
       {"fight 1", "fight 2", "FIGHT 3"},
       {"fight 1", "fight 2", "FIGHT 3", "fight 4"},
       0},
      {"the same, seen from the editor's side",
       history,
       {"fight 1", "fight 2", "FIGHT 3"},
       {"fight 1", "fight 2", "fight 3", "fight 4"},
       {"fight 1", "fight 2", "FIGHT 3", "fight 4"},
       0},
      {"a fight removed there, one appended here",
       history,
       {"fight 1", "fight 2", "fight 3", "fight 4"},
       {"fight 1", "fight 3"},
       {"fight 1", "fight 3", "fight 4"},
       0},
      {"both appended after the same fight: both kept, the disk's first",
       history,
       {"fight 1", "fight 2", "fight 3", "mine"},
       {"fight 1", "fight 2", "fight 3", "theirs"},
       {"fight 1", "fight 2", "fight 3", "theirs", "mine"},
       0},
      {"both added one name: once",
       {"Ann", "Bo"},
       {"Ann", "Bo", "Cy"},
       {"Ann", "Bo", "Cy", "Di"},
       {"Ann", "Bo", "Cy", "Di"},
       0},
      {"a name added here that the disk added elsewhere: once",
       {"Ann", "Bo"},
       {"Cy", "Ann", "Bo"},
       {"Ann", "Bo", "Cy"},
       {"Ann", "Bo", "Cy"},
       0},
      {"one removed a name, the other added one",
       {"Ann", "Bo", "Cy"},
       {"Ann", "Cy"},
       {"Ann", "Bo", "Cy", "Di"},
       {"Ann", "Cy", "Di"},
       0},
      {"both removed the same name",
       {"Ann", "Bo", "Cy"},
       {"Ann", "Cy"},
       {"Ann", "Cy"},
       {"Ann", "Cy"},
       0},
      {"two edits of the same fight",
       history,
       {"fight 1", "mine 2", "fight 3"},
       {"fight 1", "theirs 2", "fight 3"},
       {"fight 1", "mine 2", "fight 3"},
       1},
      {"an edit here of a fight removed there",
       history,
       {"fight 1", "mine 2", "fight 3"},
       {"fight 1", "fight 3"},
       {"fight 1", "mine 2", "fight 3"},
       1},
      {"edits far apart in a long list",
       {"a", "b", "c", "d", "e", "f"},
       {"A", "b", "c", "d", "e", "F"},
       {"a", "b", "C", "d", "e", "f"},
       {"A", "b", "C", "d", "e", "F"},
       0},
  };
  for (const Case& c : cases) {
    const TLineMerge merge(TMergeRule::Records, c.base, c.mine, c.theirs);
    EXPECT_EQ(merge.Result(TMergeChoice::KeepMine), c.merged) << c.name;
    EXPECT_EQ(merge.Conflicts().size(), c.conflicts) << c.name;
  }
}

TEST(LineMerge, ARecordsConflictIsSettledEitherWay) {
  const TLineMerge merge(TMergeRule::Records, {"a", "b", "c"}, {"a", "mine", "c", "new"},
                         {"a", "theirs", "c"});
  ASSERT_EQ(merge.Conflicts().size(), 1u);
  EXPECT_EQ(merge.Conflicts()[0].First, 1u);
  EXPECT_EQ(merge.Conflicts()[0].Base, TStrings{"b"});
  EXPECT_EQ(merge.Result(TMergeChoice::KeepMine), (TStrings{"a", "mine", "c", "new"}));
  EXPECT_EQ(merge.Result(TMergeChoice::KeepTheirs), (TStrings{"a", "theirs", "c", "new"}));
}

// One side sorts a list (Kelmark sorts the referees) and the other removes a record: the record
// stays removed, whichever it is and whatever the order was, and nothing is asked.
TEST(LineMerge, ARecordRemovedThereStaysRemovedWhenThisSideSortedTheList) {
  const TStrings orders[] = {{"Bo", "Al", "Cy", "Di"},
                             {"Di", "Cy", "Bo", "Al"},
                             {"Cy", "Al", "Di", "Bo"},
                             {"Al", "Di", "Bo", "Cy"}};
  for (const TStrings& base : orders) {
    TStrings sorted = base;
    std::sort(sorted.begin(), sorted.end());
    for (const std::string& gone : base) {
      TStrings shorter = base, expected = sorted;
      std::erase(shorter, gone);
      std::erase(expected, gone);
      const TLineMerge mineSorted(TMergeRule::Records, base, sorted, shorter);
      EXPECT_TRUE(mineSorted.Conflicts().empty()) << base[0] << " " << gone;
      EXPECT_EQ(mineSorted.Result(), expected) << base[0] << " without " << gone;
      const TLineMerge theySorted(TMergeRule::Records, base, shorter, sorted);
      EXPECT_TRUE(theySorted.Conflicts().empty()) << base[0] << " " << gone;
      EXPECT_EQ(theySorted.Result(), expected) << base[0] << " without " << gone << " (theirs)";
    }
  }
}

// Both sides edited a long history in many places, past the diff's bound: the edits are still
// found line by line between the lines neither changed, so edits of different fights merge and
// only a fight both edited is asked.
TEST(LineMerge, EditsPastTheDiffBoundStillMergeLineByLine) {
  TStrings base, mine, theirs, merged;
  for (int i = 0; i < 9000; ++i) {
    const std::string line = "fight " + std::to_string(i);
    base.push_back(line);
    mine.push_back(i % 3 == 0 ? line + " mine" : line);
    theirs.push_back(i % 3 == 1 || i == 3000 ? line + " theirs" : line);
    merged.push_back(i % 3 == 0 ? line + " mine" : theirs.back());
  }
  // Fight 3000 both edited; the disk's edit of the next one joins it in one stretch of the disk's.
  merged[3001] = "fight 3001";
  const TLineMerge merge(TMergeRule::Records, base, mine, theirs);
  ASSERT_EQ(merge.Conflicts().size(), 1u);
  EXPECT_EQ(merge.Conflicts()[0].First, 3000u);
  EXPECT_EQ(merge.Conflicts()[0].Mine, (TStrings{"fight 3000 mine", "fight 3001"}));
  EXPECT_EQ(merge.Conflicts()[0].Theirs, (TStrings{"fight 3000 theirs", "fight 3001 theirs"}));
  EXPECT_EQ(merge.Result(TMergeChoice::KeepMine), merged);
}

TEST(LineMerge, DiffLinesFindsTheFewestChangesAndGivesUpOnARewrittenList) {
  EXPECT_TRUE(DiffLines({"a", "b"}, {"a", "b"}).empty());
  const auto changes = DiffLines({"a", "b", "c", "d", "e"}, {"a", "x", "c", "e", "f"});
  ASSERT_EQ(changes.size(), 3u);
  const auto is = [](const TLineChange& h, size_t a0, size_t a1, size_t b0, size_t b1) {
    return h.A0 == a0 && h.A1 == a1 && h.B0 == b0 && h.B1 == b1;
  };
  EXPECT_TRUE(is(changes[0], 1, 2, 1, 2));  // b -> x
  EXPECT_TRUE(is(changes[1], 3, 4, 3, 3));  // d removed
  EXPECT_TRUE(is(changes[2], 5, 5, 4, 5));  // f appended

  // Past the bound the whole changed middle is one change.
  TStrings a, b;
  for (int i = 0; i < 100; ++i) {
    a.push_back("a" + std::to_string(i));
    b.push_back("b" + std::to_string(i));
  }
  a.insert(a.begin(), "same");
  b.insert(b.begin(), "same");
  const auto whole = DiffLines(a, b, 10);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_TRUE(is(whole[0], 1, 101, 1, 101));
  EXPECT_EQ(DiffLines(a, b).size(), 1u);
}

}  // namespace
}  // namespace zvk
