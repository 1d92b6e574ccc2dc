// Submissions: the bonus by ground position, the tap test, the slam-out eligibility, the
// referee's stoppage turns, and the attempt, the locked hold and the slam.
#include <gtest/gtest.h>

#include "MechanicsFixture.h"

namespace zvk {
namespace {

class SubmissionsTest : public test::MechanicsTest {};

TEST_F(SubmissionsTest, BonusByGroundPosition) {
  struct Case {
    int position, hooks;
    double bonus;
  };
  for (Case c :
       {Case{0, 2, 6}, Case{0, 1, 3}, Case{0, 0, 0}, Case{0, -1, 0}, Case{1, -1, 3}, Case{2, -1, 1},
        Case{3, -1, 0}, Case{4, -1, 0}, Case{5, -1, -3}, Case{-1, -1, 0}, Case{9, 2, 0}}) {
    Engine.State.GroundPosition = c.position;
    Engine.State.RearMountHooks = c.hooks;
    EXPECT_EQ(Engine.GetSubmissionBonus(), c.bonus) << c.position << " " << c.hooks;
  }
}

// The defender's resistance f = (UR(stamina / 10 + moral) + SubDef) / 1.5 - pain; the hold's
// force e = bonus + force / SubChance must pass it, then UR(e) must beat 1.5 x UR(f).
TEST_F(SubmissionsTest, TapTest) {
  Utils->SubFrequency = 20;  // chance 42: a force of 84 with bonus 2 gives e = 4
  struct Case {
    const char* name;
    double subDef;
    int bonus;
    double force;
    int urResistance;  // UR(50 / 10 + 0) = 3..5
    int urE, urF;      // 0: not drawn
    bool taps;
  };
  for (Case c : {Case{"a sound defence stops it at once", 10, 2, 84, 3, 0, 0, false},
                 Case{"no force never submits", 0, 0, 0, 3, 0, 0, false},
                 Case{"e 4 past f 2: UR(4) 4 beats 1.5 x UR(2) 2", 0, 2, 84, 3, 4, 2, true},
                 Case{"e 4 past f 2: UR(4) 3 does not beat 3", 0, 2, 84, 3, 3, 2, false}}) {
    SCOPED_TRACE(c.name);
    B->SubDef = c.subDef;
    UR(5, c.urResistance);
    if (c.urE > 0) {
      UR(4, c.urE);
      UR(2, c.urF);
    }
    EXPECT_EQ(Engine.CheckSubmission(*A, *B, c.bonus, c.force), c.taps);
    EXPECT_EQ(Rnd.Remaining(), 0u);
  }
  EXPECT_TRUE(Traced("[CheckSubmission] "));
}

TEST_F(SubmissionsTest, SlamOutEligibility) {
  struct Case {
    const char* name;
    int topSlot;
    double strength;
    int turn;
    bool trappedDown, holderDown;
    int location;
    int roll;  // 0: no roll
    bool slams;
  };
  // The trapped fighter is B (slot 1); with full stamina and no pain the roll must stay below
  // his strength.
  // Strength must exceed the turn + 14: 16 may slam in the first turn only, 15 never (the
  // turn counts from 1 when the test is first made).
  for (Case c : {Case{"strength 16, first turn", 1, 16, 1, true, true, 0, 15, true},
                 Case{"strength 16, second turn", 1, 16, 2, true, true, 0, 0, false},
                 Case{"strength 15, first turn", 1, 15, 1, true, true, 0, 0, false},
                 Case{"strength 14", 1, 14, 1, true, true, 0, 0, false},
                 Case{"a roll equal to the strength fails", 1, 16, 1, true, true, 0, 16, false},
                 Case{"the bottom fighter never", 0, 20, 1, true, true, 0, 0, false},
                 Case{"a leg lock never", 1, 20, 1, true, true, 15, 0, false},
                 Case{"an arm lock may", 1, 20, 1, true, true, 14, 1, true},
                 Case{"the trapped fighter standing", 1, 20, 1, false, true, 0, 0, false},
                 Case{"the holder standing", 1, 20, 1, true, false, 0, 0, false}}) {
    SCOPED_TRACE(c.name);
    Engine.State.TopFighter = c.topSlot;
    B->Strength = c.strength;
    B->OnGround = c.trappedDown;
    A->OnGround = c.holderDown;
    Engine.State.MoveLocation = c.location;
    if (c.roll > 0) Roll(c.roll);
    EXPECT_EQ(Engine.CheckLockSubmission(*B, *A, c.turn), c.slams);
    EXPECT_EQ(Rnd.Remaining(), 0u);
  }
  // On top by slot, not by name: a namesake in the other slot is not on top.
  B->Name = A->Name;
  Engine.State.TopFighter = 0;
  B->Strength = 20;
  A->OnGround = B->OnGround = true;
  Engine.State.MoveLocation = 0;
  EXPECT_FALSE(Engine.CheckLockSubmission(*B, *A, 1));
}

TEST_F(SubmissionsTest, RefereeStoppageTurns) {
  struct Case {
    int awareness, turn;
    int roll;  // 0: no roll
    bool stops;
  };
  for (Case c : {Case{10, 2, 0, false}, Case{10, 3, 8, true}, Case{10, 3, 9, false},
                 Case{1, 11, 0, false}, Case{1, 12, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.awareness) + " at " + std::to_string(c.turn));
    Bout->Referee->SubmissionAwareness = c.awareness;
    if (c.roll > 0) Roll(c.roll);
    EXPECT_EQ(Engine.CheckRefSubStoppage(c.turn), c.stops);
    EXPECT_EQ(Rnd.Remaining(), 0u);
  }
  EXPECT_TRUE(Traced("[CheckRefSubStoppage] 12"));
}

// Both down in a full mount, A on top, with one hold that ends nowhere new.
// A locked hold moves the clock a second at a time, and at the bell the clock stands: the hold's
// lines and a finish on the bell stand at the round's end, not past it.
TEST_F(SubmissionsTest, TheHoldsClockStandsAtTheBell) {
  Bout->Round = 1;
  const int bell = Bout->GetRoundMinutes(1) * 60;
  Bout->Seconds = bell - 1;
  A->OnGround = B->OnGround = true;
  Engine.AdvanceHoldClock();
  EXPECT_EQ(Bout->Seconds, bell);
  EXPECT_EQ(Bout->Statistics[0].GroundTime, 1);
  Engine.AdvanceHoldClock();
  EXPECT_EQ(Bout->Seconds, bell);
  EXPECT_EQ(Bout->Statistics[1].GroundTime, 1);
}

class SubmissionAttemptTest : public SubmissionsTest {
 protected:
  SubmissionAttemptTest() {
    const std::string hold =
        "%a1 locks a choke;%d1 taps;%d1 slips out;13;0;0;0;rear naked choke;1;1;0;0;10;0;0";
    Utils->FullMountSub1 = {hold};
    Utils->FancyFullMountSub1 = {hold};
    A->OnGround = B->OnGround = true;
    Engine.State.TopFighter = 0;
    Engine.State.GroundPosition = 1;
  }
};

// The same dice for both attempts: A's score 4.5 + 3 (full mount) + 10 + 4 + 10 = 31.5, which
// rounds to 32 (23 for the plain attempt); B's 2.83 + 6 + 3 + 1 rounds to 13. The hold's bonus 10
// and the force then tap B out at once.
TEST_F(SubmissionAttemptTest, ALandedHoldThatTapsAtOnceFinishesTheFight) {
  struct Case {
    bool fancy;
    int urForce, urForceN;  // the draw of UR(e), e = 10 + damage / 22
    int urResistanceN;      // UR(f): f is 8.67, less B's pain (1 once his health is 45 or less)
    double health;
  };
  for (Case c : {Case{false, 5, 6, 4, 50 - 60 / 25.0}, Case{true, 6, 7, 3, 50 - 114 / 25.0}}) {
    SCOPED_TRACE(c.fancy ? "fancy" : "plain");
    Engine.ClearPBP();
    Engine.State.FightFinished = false;
    Bout->Statistics = {};
    B->Health = 50;
    Draw(0, 1);  // the hold (location 13 draws no head part)
    UR(10, 10);
    Draw(0, 4);
    UR(5, 4);
    Die(10);
    UR(10, 6);
    Draw(0, 4);
    UR(5, 3);
    Die(1);
    UR(5, 3);                     // B's resistance: (3 + 10) / 1.5
    Draw(c.urForce, c.urForceN);  // UR(e) comes up 13 or 14
    Draw(0, c.urResistanceN);     // UR(f) at its lowest, and 1.5 times it < UR(e)
    if (c.fancy)
      Engine.ActFancySubmission(*A, *B);
    else
      Engine.ActSubmission(*A, *B);
    EXPECT_EQ(Engine.PlayByPlay(), (TStrings{"Ann Alpha locks a choke", "Bea Beta taps"}));
    EXPECT_TRUE(Engine.State.FightFinished);
    EXPECT_EQ(Engine.State.FinishKind, fkSubmission);
    EXPECT_EQ(Engine.State.ResultDetail, "rear naked choke");
    EXPECT_EQ(Engine.State.ResultMethod, Engine.MiscLine(42));
    EXPECT_EQ(Engine.State.WinnerSlot, 0);
    EXPECT_DOUBLE_EQ(B->Health, c.health);
    EXPECT_EQ(A->Statistic.FancyBonus, c.fancy ? 20 : 0);
    EXPECT_EQ(Bout->Statistics[0].SubmissionAttempts, 1);
    EXPECT_EQ(Bout->Statistics[0].SubmissionSuccesses, 1);
    EXPECT_EQ(Engine.State.MoveLocation, 13);
    EXPECT_EQ(Rnd.Remaining(), 0u);
  }
  EXPECT_TRUE(Traced("[ActSubmission] Ann Alpha"));
  EXPECT_TRUE(Traced("[ActFancySubmission] Ann Alpha"));
}

TEST_F(SubmissionAttemptTest, ListByGroundPositionAndTheSlotOnTop) {
  struct Case {
    const char* name;
    int topSlot, position;
    bool fancy;
    const char* list;  // empty: positioning instead
  };
  Utils->RearSub1 = {"rear"};
  Utils->FullMountSub1 = {"full mount"};
  Utils->FancyFullMountSub1 = {"fancy full mount"};
  Utils->SideMountSub1 = {"side mount"};
  Utils->FancySideMountSub1 = {"fancy side mount"};
  Utils->OpenGuardSub1 = {"open guard"};
  Utils->ClosedGuardSub1 = {"closed guard"};
  Utils->FancyClosedGuardSub1 = {"fancy closed guard"};
  Utils->StandingSub1 = {"standing"};
  Utils->FancyStandingSub1 = {"fancy standing"};
  for (Case c : {Case{"top, rear mount", 0, 0, true, "rear"},
                 Case{"top, full mount", 0, 1, false, "full mount"},
                 Case{"top, full mount, fancy", 0, 1, true, "fancy full mount"},
                 Case{"top, side mount", 0, 2, false, "side mount"},
                 Case{"top, half guard", 0, 3, true, "fancy side mount"},
                 Case{"top, open guard", 0, 4, true, "open guard"},
                 Case{"top, closed guard", 0, 5, false, ""},
                 Case{"bottom, half guard", 1, 3, false, "closed guard"},
                 Case{"bottom, open guard", 1, 4, true, "fancy closed guard"},
                 Case{"bottom, closed guard", 1, 5, false, "closed guard"},
                 Case{"bottom, mount", 1, 1, false, ""}, Case{"standing", 1, -1, false, "standing"},
                 Case{"standing, the top slot", 0, -1, true, "fancy standing"}}) {
    SCOPED_TRACE(c.name);
    Engine.ClearPBP();
    Log.LogLines.clear();
    Bout->Statistics = {};
    Engine.State.FightFinished = false;
    Engine.State.TopFighter = c.topSlot;
    Engine.State.GroundPosition = c.position;
    A->OnGround = B->OnGround = c.position >= 0;
    A->Health = B->Health = 50;
    Rnd.ThenAlways(0);
    if (c.fancy)
      Engine.ActFancySubmission(*A, *B);
    else
      Engine.ActSubmission(*A, *B);
    if (*c.list) {
      ASSERT_FALSE(Engine.PlayByPlay().empty());
      EXPECT_EQ(Engine.PlayByPlay()[0], c.list);
      EXPECT_EQ(Bout->Statistics[0].SubmissionAttempts, 1);
    } else {
      EXPECT_TRUE(Traced("[ActPositioning] Ann Alpha " + std::to_string(c.position)));
      EXPECT_EQ(Bout->Statistics[0].SubmissionAttempts, 0);
    }
  }
}

// The referee looks at the turn before it is counted (0 in the first turn), the slam test sees it
// counted (1): a trapped fighter of strength 16 may slam in the first turn, one of 15 never.
TEST_F(SubmissionsTest, TheLocksTurnIsCountedBetweenTheRefereeAndTheSlam) {
  Utils->ClosedGuardSub1 = {
      "%a1 locks an armbar;%d1 taps;%d1 pulls free;13;0;0;0;armbar;1;1;0;0;0;0;0"};
  Utils->LockingSubmission = {"%a1 cranks it"};
  for (double strength : {16.0, 15.0}) {
    SCOPED_TRACE(strength);
    Engine.ClearPBP();
    Log.LogLines.clear();
    A->OnGround = B->OnGround = true;
    A->Health = B->Health = 50;
    Engine.State.TopFighter = 1;  // B on top in A's closed guard
    Engine.State.GroundPosition = 5;
    B->Strength = strength;
    Draw(0, 1);
    // The attempt lands (26 - 9 = 17 against 13) without a tap (e = 24 / 22 is below f = 8.67).
    UR(10, 10), Draw(0, 4), UR(5, 4), Die(10);
    UR(10, 6), Draw(1, 4), UR(5, 3), Die(1);  // B's extra term is his Agility
    UR(5, 3);
    // Turn 0: 28 against 16 keeps the hold; no injury, no tap, the referee lets it go on.
    UR(10, 10), Draw(0, 4), UR(5, 4), Die(10);
    UR(10, 6), UR(5, 3), Draw(1, 4), UR(5, 3), Die(1);
    Roll(1), Draw(0, 20), Bell(175, 174), Bell(50, 49);
    UR(5, 3);
    Draw(0, 1);
    if (strength > 15) Roll(20);  // the slam test of turn 1, and no slam
    // Turn 1: 14 against 33, the hold is escaped.
    UR(10, 6), Draw(0, 4), UR(5, 3), Die(1);
    UR(10, 10), UR(5, 4), Draw(1, 4), UR(5, 4), Die(10);
    Engine.ActSubmission(*A, *B);
    EXPECT_EQ(Engine.PlayByPlay(), (TStrings{"Ann Alpha locks an armbar", "Ann Alpha cranks it",
                                             "Bea Beta pulls free"}));
    EXPECT_TRUE(Traced("[CheckRefSubStoppage] 0"));
    EXPECT_TRUE(Traced("[ActLockSubmission] 1"));
    EXPECT_FALSE(Engine.State.FightFinished);
    EXPECT_EQ(Engine.State.MoveName, "armbar");
    EXPECT_EQ(Rnd.Remaining(), 0u);
  }
}

}  // namespace
}  // namespace zvk
