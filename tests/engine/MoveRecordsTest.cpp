// Move records: the fields of a comment-template line, drawing a record from a list, and the
// location and side texts the play-by-play shows.
#include <gtest/gtest.h>

#include "Errors.h"
#include "MechanicsFixture.h"

namespace zvk {
namespace {

class MoveRecordsTest : public test::MechanicsTest {
 protected:
  MoveRecordsTest() {
    Utils->Misc.assign(30, std::string());
    for (int code = 1; code <= 8; ++code)
      Utils->Misc[19 + code] = "head" + std::to_string(code);
  }
};

struct FieldCase {
  const char* name;
  std::string line;
  std::string attempt, success, failure;
  int location, counter1, counter2;
  std::string finish;
  int thrown, landed, bonus, successPosition, failurePosition;
};

TEST_F(MoveRecordsTest, FieldsByPositionWithDefaultsForMissingOnes) {
  const std::vector<FieldCase> cases = {
      {"four fields", "a;b;c;7", "a", "b", "c", 7, 0, 0, "Unknown", 0, 0, 0, 0, 0},
      // The splitter drops the empty field, so everything after it moves one place forward.
      {"empty field shifts", "a;;c;7", "a", "c", "7", 0, 0, 0, "Unknown", 0, 0, 0, 0, 0},
      {"all fifteen", "A;S;F;0;x;3;1;Fin;2;1;y;z;4;5;8", "A", "S", "F", 0, 3, 1, "Fin", 2, 1, 4, 5,
       8},
      {"empty move", "", "Unknown", "Unknown", "Unknown", 0, 0, 0, "Unknown", 0, 0, 0, 0, 0},
      {"thirteen fields", "A;S;F;12;x;2;6;Fin;3;2;y;z;7", "A", "S", "F", 12, 2, 6, "Fin", 3, 2, 7,
       0, 0},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine.State.CurrentMove = c.line;
    EXPECT_EQ(Engine.GetMoveAttempt(), c.attempt);
    EXPECT_EQ(Engine.GetMoveSuccess(), c.success);
    EXPECT_EQ(Engine.GetMoveFailure(), c.failure);
    EXPECT_EQ(Engine.GetMoveLocation(), c.location);
    EXPECT_EQ(Engine.GetMoveCounter1(), c.counter1);
    EXPECT_EQ(Engine.GetMoveCounter2(), c.counter2);
    EXPECT_EQ(Engine.GetMoveFinish(), c.finish);
    EXPECT_EQ(Engine.GetMoveStrikesThrown(), c.thrown);
    EXPECT_EQ(Engine.GetMoveStrikesLanded(), c.landed);
    EXPECT_EQ(Engine.GetMoveSubmissionBonus(), c.bonus);
    EXPECT_EQ(Engine.GetMoveSuccessPosition(), c.successPosition);
    EXPECT_EQ(Engine.GetMoveFailurePosition(), c.failurePosition);
  }
  EXPECT_TRUE(Log.LogLines.empty()) << "well-formed fields write no trace";
}

TEST_F(MoveRecordsTest, AccessorsFollowTheCurrentMoveWhenItChanges) {
  Engine.State.CurrentMove = "a;b;c;3";
  EXPECT_EQ(Engine.GetMoveLocation(), 3);
  Engine.State.CurrentMove = "d;e;f;14;x;2";
  EXPECT_EQ(Engine.GetMoveLocation(), 14);
  EXPECT_EQ(Engine.GetMoveAttempt(), "d");
  EXPECT_EQ(Engine.GetMoveCounter1(), 2);
  EXPECT_EQ(Engine.SplitCurrentMove(), (TStrings{"d", "e", "f", "14", "x", "2"}));
}

TEST_F(MoveRecordsTest, FieldThatIsNoNumberReadsAsDefaultWithATraceLine) {
  Engine.State.CurrentMove = "A;S;F;x7;x;two;1;Fin;2;1";
  EXPECT_EQ(Engine.GetMoveLocation(), 0);
  EXPECT_EQ(Engine.GetMoveCounter1(), 0);
  EXPECT_EQ(Engine.GetMoveCounter2(), 1) << "the good fields beside it still read";
  EXPECT_EQ(Engine.GetMoveStrikesThrown(), 2);
  EXPECT_TRUE(
      Traced("[GetMoveLocation] 'x7' is not a valid integer value in: A;S;F;x7;x;two;1;Fin;2;1"));
  EXPECT_TRUE(
      Traced("[GetMoveCounter1] 'two' is not a valid integer value in: A;S;F;x7;x;two;1;Fin;2;1"));
}

struct SelectCase {
  const char* name;
  TStrings list;
  std::vector<int> lineDraws;  // the Random(n) draws over the list, in order
  int headDraw;                // Random(8) of an unspecified location, -1 when none is drawn
  std::string move, side, locationName;
};

TEST_F(MoveRecordsTest, SelectMoveDrawsANonEmptyLineAndSetsItsTexts) {
  const std::vector<SelectCase> cases = {
      {"left head location", {"A;S;F;2", "B;S;F;3"}, {0}, -1, "A;S;F;2", "left", "head2"},
      {"right head location", {"A;S;F;2", "B;S;F;3"}, {1}, -1, "B;S;F;3", "", "head3"},
      {"blank lines are redrawn", {"", "C;S;F;4", ""}, {0, 2, 1}, -1, "C;S;F;4", "left", "head4"},
      {"left arm", {"D;S;F;13"}, {0}, -1, "D;S;F;13", "left", ""},
      {"right arm", {"D;S;F;14"}, {0}, -1, "D;S;F;14", "", ""},
      {"left leg", {"D;S;F;19"}, {0}, -1, "D;S;F;19", "left", ""},
      {"chest", {"D;S;F;9"}, {0}, -1, "D;S;F;9", "", ""},
      {"unspecified location", {"E;S;F;0"}, {0}, 4, "E;S;F;0", "", "head5"},
      {"no location field", {"E;S;F"}, {0}, 0, "E;S;F", "", "head1"},
      {"empty list", {}, {}, 7, "", "", "head8"},
      // A list of blank lines gives an empty move instead of drawing for ever.
      {"only blank lines", {"", "", ""}, {1}, 2, "", "", "head3"},
  };
  for (const SelectCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine.State.CurrentMove = "stale;move;from;5";
    for (int d : c.lineDraws)
      Draw(d, static_cast<int>(c.list.size()));
    if (c.headDraw >= 0) Draw(c.headDraw, 8);
    Engine.SelectMove(c.list);
    EXPECT_EQ(Engine.State.CurrentMove, c.move);
    EXPECT_EQ(Engine.State.MoveSide, c.side);
    EXPECT_EQ(Engine.State.MoveLocationName, c.locationName);
    EXPECT_EQ(Rnd.Remaining(), 0u);
  }
}

// A told list gives the words of the drawn move for another position: the line is drawn from the
// drawn list, with its draws and its memory of recent lines, and told from the told list at the
// same place; a told list that does not mirror the drawn one leaves the drawn record.
TEST_F(MoveRecordsTest, ToldListWordsTheDrawnMoveAtTheSameLine) {
  const TStrings drawn = {"A;S;F;2", "B;S;F;3", "C;S;F;5"};
  struct Case {
    const char* name;
    TStrings told;
    std::string move;
    bool toldListed;  // the witness's list is the told one
  };
  const std::vector<Case> cases = {
      {"mirrored", {"a;s;f;2", "b;s;f;3", "c;s;f;5"}, "b;s;f;3", true},
      {"missing", {}, "B;S;F;3", false},
      {"of another length", {"a;s;f;2", "b;s;f;3"}, "B;S;F;3", false},
      {"blank at that line", {"a;s;f;2", "", "c;s;f;5"}, "B;S;F;3", false},
  };
  // A list of its own for each case: a list remembers the lines it gave.
  const std::vector<TStrings> lists(cases.size(), drawn);
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    Draw(1, 3);
    Engine.SelectMove(lists[i], c.told);
    EXPECT_EQ(Engine.State.CurrentMove, c.move);
    EXPECT_EQ(Engine.LastMoveList, c.toldListed ? &c.told : &lists[i]);
    EXPECT_EQ(Engine.State.MoveLocationName, "head3");
    EXPECT_EQ(Rnd.Remaining(), 0u);
  }
  // The drawn list remembers the line given, whichever words told it: the same line drawn next
  // is drawn again.
  Draw(1, 3);
  Draw(2, 3);
  Engine.SelectMove(lists[0], cases[0].told);
  EXPECT_EQ(Engine.State.CurrentMove, "c;s;f;5");
  EXPECT_EQ(Rnd.Remaining(), 0u);
}

TEST_F(MoveRecordsTest, RedrawOfBlankLinesEndsEvenWhenTheDrawsKeepMissing) {
  Rnd.ThenAlways(0);  // every draw lands on the blank first line
  Engine.SelectMove({"", "", "F;S;F;12"});
  EXPECT_EQ(Engine.State.CurrentMove, "F;S;F;12");
}

TEST_F(MoveRecordsTest, LocationNameTracesTheCodeAndDrawsAHeadPartForZero) {
  struct Case {
    int code;
    int headDraw;  // -1: none
    const char* name;
  };
  for (Case c : {Case{0, 0, "head1"}, Case{0, 7, "head8"}, Case{1, -1, "head1"},
                 Case{8, -1, "head8"}, Case{9, -1, ""}, Case{20, -1, ""}, Case{-1, -1, ""}}) {
    SCOPED_TRACE(c.code);
    if (c.headDraw >= 0) Draw(c.headDraw, 8);
    EXPECT_EQ(Engine.GetLocationName(c.code), c.name);
    EXPECT_EQ(Traces().back(), "[GetLocationName] " + std::to_string(c.code));
  }
}

TEST_F(MoveRecordsTest, LocationNamePastTheEndOfMiscIsEmpty) {
  Utils->Misc.resize(22);  // head texts 1 and 2 only
  EXPECT_EQ(Engine.GetLocationName(2), "head2");
  EXPECT_EQ(Engine.GetLocationName(5), "");
}

TEST_F(MoveRecordsTest, InjuryLinesGiveTextAndName) {
  EXPECT_EQ(Engine.GetInjuryComment("%d1 is cut above the eye;Cut"), "%d1 is cut above the eye");
  EXPECT_EQ(Engine.GetInjuryName("%d1 is cut above the eye;Cut"), "Cut");
  EXPECT_EQ(Engine.GetInjuryComment("only a text"), "only a text");
  EXPECT_THROW(Engine.GetInjuryName("only a text"), EListError);
}

}  // namespace
}  // namespace zvk
