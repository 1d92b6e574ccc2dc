// Position-change codes from several start states, the rear-mount hooks, the position line at the
// start of an exchange and the clinch escape.
#include <gtest/gtest.h>

#include "MechanicsFixture.h"

namespace zvk {
namespace {

// Adds a six-field snapshot of the position state, so a case can set a whole start state in one
// call and compare its whole end state in one expression.
class PositionsTest : public test::MechanicsTest {
 protected:
  // Going by the cases below, top is a slot index (0 for A, 1 for B), position -1 means no ground
  // position, and hooks -1 means unset.
  struct State {
    bool aDown, bDown;
    int top, position, hooks;
    bool clinch;
    // The defaulted comparison checks every field, so a failing EXPECT_TRUE does not say which
    // field differed; the case name from SCOPED_TRACE is the only clue.
    bool operator==(const State&) const = default;
  };
  // Writes every field, including ones a code should leave alone, so no case inherits state from
  // the case before it in the loop.
  void Set(const State& s) {
    A->OnGround = s.aDown;
    B->OnGround = s.bDown;
    Engine.State.TopFighter = s.top;
    Engine.State.GroundPosition = s.position;
    Engine.State.RearMountHooks = s.hooks;
    Engine.State.InClinch = s.clinch;
  }
  State Now() const {
    return {A->OnGround,
            B->OnGround,
            Engine.State.TopFighter,
            Engine.State.GroundPosition,
            Engine.State.RearMountHooks,
            Engine.State.InClinch};
  }
};

// Each case applies one code to a named start state and checks all six fields afterwards. A code
// that should touch only one field still has the other five pinned.
TEST_F(PositionsTest, CodesFromSeveralStartStates) {
  using S = State;
  const S standing{false, false, 1, -1, -1, false};
  const S clinch{false, false, 1, -1, -1, true};
  const S bMountsA{true, true, 1, 1, -1, false};
  // Top is 0 with two hooks, so A holds the back; codes 11, 12 and 18 start here to show how the
  // hooks are cleared, lowered or left alone.
  const S rearTwoHooks{true, true, 0, 0, 2, false};
  struct Case {
    const char* name;
    S start;
    int code;
    S end;
  };
  // A is slot 0, B slot 1.
  for (const Case& c : {
           // Code 0 starts from the clinch to show that even the clinch flag is kept. Codes 19 and
           // -1 clear the position, hooks and clinch but keep who is down and the top slot.
           Case{"0 changes nothing", clinch, 0, clinch},
           Case{"1 stands both, top kept", bMountsA, 1, S{false, false, 1, -1, -1, false}},
           Case{"2 drops B under A", standing, 2, S{false, true, 0, -1, -1, false}},
           Case{"3 drops A under B", clinch, 3, S{true, false, 1, -1, -1, false}},
           Case{"4 A mounts", standing, 4, S{true, true, 0, 1, -1, false}},
           Case{"5 A in open guard", clinch, 5, S{true, true, 0, 4, -1, false}},
           Case{"6 A in closed guard", bMountsA, 6, S{true, true, 0, 5, -1, false}},
           Case{"8 B mounts", standing, 8, S{true, true, 1, 1, -1, false}},
           Case{"9 B in open guard", standing, 9, S{true, true, 1, 4, -1, false}},
           Case{"10 B in closed guard", standing, 10, S{true, true, 1, 5, -1, false}},
           Case{"11 B takes the back, hooks unset", rearTwoHooks, 11,
                S{true, true, 1, 0, -1, false}},
           Case{"12 both up into the clinch", rearTwoHooks, 12, S{false, false, 0, -1, -1, true}},
           Case{"13 A side mount", clinch, 13, S{true, true, 0, 2, -1, false}},
           Case{"14 B side mount", clinch, 14, S{true, true, 1, 2, -1, false}},
           Case{"15 A half guard", standing, 15, S{true, true, 0, 3, -1, false}},
           Case{"16 B half guard", standing, 16, S{true, true, 1, 3, -1, false}},
           Case{"17 stands A only", bMountsA, pcAttackerUp, S{false, true, 1, -1, -1, false}},
           Case{"18 in rear mount loses a hook", rearTwoHooks, pcHookLost,
                S{true, true, 0, 0, 1, false}},
           Case{"18 outside the rear mount changes nothing", bMountsA, pcHookLost, bMountsA},
           Case{"19 only resets", bMountsA, 19, S{true, true, 1, -1, -1, false}},
           Case{"-1 only resets", clinch, -1, S{false, false, 1, -1, -1, false}},
       }) {
    SCOPED_TRACE(c.name);
    Set(c.start);
    // The same A, B argument order is used for every code, so the slot each code moves depends on
    // the code alone.
    Engine.ProcessAfterMovePosition(*A, *B, c.code);
    EXPECT_TRUE(Now() == c.end);
  }
  // Only the code-18 call made outside a rear mount is expected to leave this trace behind.
  EXPECT_TRUE(Traced("[ProcessAfterMovePosition] 18"));
}

// From standing apart with top 0, code 7 puts A on B's back. The first call sets the hooks from -1
// to 0, and later calls add one each, capped at 2 (0, 1, 2, 2).
TEST_F(PositionsTest, HooksCountUpAndDownWithinTwo) {
  Set({false, false, 0, -1, -1, false});
  std::vector<int> hooks;
  for (int i = 0; i < 4; ++i) {
    Engine.ProcessAfterMovePosition(*A, *B, 7);
    hooks.push_back(Engine.State.RearMountHooks);
  }
  EXPECT_EQ(hooks, (std::vector<int>{0, 1, 2, 2}));
  EXPECT_EQ(Engine.State.GroundPosition, 0);
  EXPECT_EQ(Engine.State.TopFighter, 0);
  // Three losses from 2 give 1, 0 and 0. The count stops at 0 and the rear mount itself is kept.
  for (int i = 0; i < 3; ++i)
    Engine.ProcessAfterMovePosition(*A, *B, pcHookLost);
  EXPECT_EQ(Engine.State.RearMountHooks, 0);
  EXPECT_EQ(Engine.State.GroundPosition, 0);
  // Unset hooks count as none for the bonus and the comment.
  Engine.ProcessAfterMovePosition(*B, *A, 11);
  EXPECT_EQ(Engine.State.RearMountHooks, -1);
  // -1 and 0 must read the same through HookCount, and neither gives a ground-strike bonus.
  EXPECT_EQ(Engine.HookCount(), 0);
  EXPECT_DOUBLE_EQ(Engine.GetGroundStrikeBonus(), 0);
}

TEST_F(PositionsTest, PositionCommentNamesTheTopOrStandingFighterFirst) {
  // Each of the nine templates carries its own label, so the written line shows which template was
  // picked. %a1/%d1 shows which fighter was put first.
  Utils->Guards = {"rear %a1/%d1",     "mount %a1/%d1",     "closed %a1/%d1",
                   "side %a1/%d1",     "open %a1/%d1",      "half %a1/%d1",
                   "one hook %a1/%d1", "two hooks %a1/%d1", "over %a1/%d1"};
  Utils->Clinching = {"clinch %a1/%d1"};
  A->Name = "A";
  B->Name = "B";
  struct Case {
    const char* name;
    State state;
    bool actorIsA;
    const char* line;  // nullptr: nothing written
  };
  for (const Case& c : {
           Case{"clinch, actor first", {false, false, 0, -1, -1, true}, false, "clinch B/A"},
           Case{"full mount, top first", {true, true, 1, 1, -1, false}, true, "mount B/A"},
           Case{"rear mount, unset hooks", {true, true, 0, 0, -1, false}, false, "rear A/B"},
           Case{"rear mount, one hook", {true, true, 0, 0, 1, false}, true, "one hook A/B"},
           Case{"rear mount, two hooks", {true, true, 0, 0, 2, false}, true, "two hooks A/B"},
           Case{"closed guard", {true, true, 0, 5, -1, false}, true, "closed A/B"},
           Case{"half guard", {true, true, 0, 3, -1, false}, true, "half A/B"},
           Case{"both down, no position", {true, true, 0, -1, -1, false}, true, nullptr},
           Case{"downed actor", {true, false, 1, -1, -1, false}, true, "over B/A"},
           Case{"standing actor", {true, false, 1, -1, -1, false}, false, "over B/A"},
           Case{"standing apart", {false, false, 0, -1, -1, false}, true, nullptr},
       }) {
    SCOPED_TRACE(c.name);
    // Each case comes from standing apart, so its position is a new one and is told.
    Set({false, false, 0, -1, -1, false});
    Engine.MakePositionComment(*A, *B);
    Engine.ClearPBP();
    Set(c.state);
    // Only the clinch line is drawn from a list, so only clinch cases queue a pick from the
    // one-line list.
    if (c.state.clinch) Draw(0, 1);
    // The clinch names the actor first. Ground positions name the top slot first whoever acts.
    // With one fighter down, the standing fighter comes first.
    if (c.actorIsA)
      Engine.MakePositionComment(*A, *B);
    else
      Engine.MakePositionComment(*B, *A);
    const TStrings lines = Engine.GetPBPLines();
    if (c.line)
      EXPECT_EQ(lines, (TStrings{c.line}));
    else
      EXPECT_TRUE(lines.empty());
  }
}

// A position line is told when the position changes, not again before every exchange in it: a
// new top fighter, a hook sunk or a stand-up and a new takedown to the same guard is told again.
// The clinch's line is drawn every exchange, as before.
TEST_F(PositionsTest, PositionLineIsToldWhenThePositionChanges) {
  Utils->Guards = {"rear %a1/%d1",     "mount %a1/%d1",     "closed %a1/%d1",
                   "side %a1/%d1",     "open %a1/%d1",      "half %a1/%d1",
                   "one hook %a1/%d1", "two hooks %a1/%d1", "over %a1/%d1"};
  Utils->Clinching = {"clinch %a1/%d1"};
  A->Name = "A";
  B->Name = "B";
  // Each entry below is one exchange. Repeats of a ground state write nothing, while a new top
  // slot or a new hook count is told.
  const State mountA{true, true, 0, 1, -1, false};
  const State mountB{true, true, 1, 1, -1, false};
  const State backOneHook{true, true, 0, 0, 1, false};
  const State backTwoHooks{true, true, 0, 0, 2, false};
  const State standing{false, false, 0, -1, -1, false};
  const State clinch{false, false, 0, -1, -1, true};
  const std::vector<std::pair<State, const char*>> exchanges = {{mountA, "mount A/B"},
                                                                {mountA, nullptr},
                                                                {mountA, nullptr},
                                                                {mountB, "mount B/A"},
                                                                {backOneHook, "one hook A/B"},
                                                                {backOneHook, nullptr},
                                                                {backTwoHooks, "two hooks A/B"},
                                                                {standing, nullptr},
                                                                {mountA, "mount A/B"},
                                                                {clinch, "clinch A/B"},
                                                                {clinch, "clinch A/B"},
                                                                {mountA, "mount A/B"}};
  for (const auto& [state, line] : exchanges) {
    Set(state);
    if (state.clinch) Draw(0, 1);
    // Clearing before each comment makes each expectation see only that exchange's line.
    Engine.ClearPBP();
    Engine.MakePositionComment(*A, *B);
    if (line)
      EXPECT_EQ(Engine.GetPBPLines(), (TStrings{line}));
    else
      EXPECT_TRUE(Engine.GetPBPLines().empty()) << "told again: " << Engine.GetPBPLines()[0];
  }
}

// The defender tries to break free when Random(100) <= his share; a failed escape is not
// countered, and the flag is clear after the escape whatever came of it.
TEST_F(PositionsTest, AvoidClinchTriesOnTheShareAndIsNeverCountered) {
  // The test checks only the texts "tries" and "held" from this entry. The other fields are read
  // by the engine.
  Utils->BreakClinch = {"tries;frees;held;9;0;1;1;x;0;0;0;0;0;1;0"};
  B->Strategy.AvoidClinch = 40;
  Engine.State.InClinch = true;
  // The roll is checked against B's share of 40; 41 is over it, so nothing is written and nothing
  // else is drawn.
  Draw(41, 100);  // 41 > 40: no try
  Engine.ActAvoidClinch(*A, *B);
  EXPECT_TRUE(Engine.GetPBPLines().empty());

  // 40 equals the share, so B tries. The draw that follows picks from the one-line list.
  Draw(40, 100);
  Draw(0, 1);
  // B's escape: DefenseRating 2.83 + UR(10) + extra + D; A holds: 4.5 + UR(10) + extra + D.
  UR(10, 6);
  // On every part A's values are at least B's (UR 10 vs 6, UR 5 vs 3, die 10 vs 1), and A's rating
  // of 4.5 beats 2.83. So A's total is higher and the hold wins.
  Draw(0, 4);
  UR(5, 3);
  Die(1);
  UR(10, 10);
  Draw(0, 4);
  UR(5, 5);
  Die(10);
  Engine.ActAvoidClinch(*A, *B);
  EXPECT_EQ(Engine.GetPBPLines(), (TStrings{"tries", "held"}));
  EXPECT_TRUE(Engine.State.InClinch);
  EXPECT_FALSE(Engine.State.CounterAttacking);

  Engine.State.RoundOver = true;
  // Nothing is queued here, so with the round over the call must return before any roll.
  Engine.ActAvoidClinch(*A, *B);  // no draw
}

}  // namespace
}  // namespace zvk
