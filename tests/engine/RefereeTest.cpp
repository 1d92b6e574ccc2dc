// The referee's interventions: fouls seen, unseen and carded, clinch breaks, stand-ups (which
// end the ground position and the hooks too) and the restart in the centre of a ring.
#include <gtest/gtest.h>

#include "MechanicsFixture.h"

namespace zvk {
namespace {

// One-line templates mean each queued pick selects index 0, so the expected texts are exact. %ref
// expands to the referee's name.
class RefereeTest : public test::MechanicsTest {
 protected:
  RefereeTest() {
    Utils->RefNotAware = {"%a1 gets away with it"};
    Utils->RefAware = {"%ref saw the %param1 of %a1"};
    Utils->RefDiscountsOnePoint = {"A point off %a1 for the %param1"};
    Utils->RefGivesTimeToRecover = {"%d1 gets time to recover"};
    Utils->RefBreakClinch = {"%ref separates %a1 and %d1"};
    Utils->RefStandUp = {"%ref stands %a1 and %d1 up"};
    Utils->RefStandUpOneFighter = {"%ref brings %a1 and %d1 up"};
    Utils->RefRestartCenter = {"%ref restarts %a1 and %d1 in the centre"};
    Bout->Referee->Name = "Ray Ref";
  }
  TReferee& Ref() { return *Bout->Referee; }
  // A random line of a one-line list.
  void Line() { Draw(0, 1); }
  // Both fighters down in a rear mount with two hooks.
  void BothDown() {
    A->OnGround = B->OnGround = true;
    Engine.State.TopFighter = 1;
    Engine.State.GroundPosition = 0;
    Engine.State.RearMountHooks = 2;
  }
  void ExpectStandingApart() {
    EXPECT_FALSE(A->OnGround);
    EXPECT_FALSE(B->OnGround);
    EXPECT_FALSE(Engine.State.InClinch);
    EXPECT_EQ(Engine.State.GroundPosition, -1);
    EXPECT_EQ(Engine.State.RearMountHooks, -1);
  }
};

// A roll of 11 beats professionalism 10, so the foul goes unseen. The penalty stays and the ground
// position is not broken up.
TEST_F(RefereeTest, FoulUnseenWhenTheRollBeatsProfessionalismAndDirtiness) {
  Ref().Professionalism = 10;
  BothDown();
  A->FoulPenalty = 3;
  Roll(11);
  Line();
  Engine.RefCheckFoul(*A, *B, "eye poke");
  EXPECT_EQ(Engine.PlayByPlay(), TStrings{"Ann Alpha gets away with it"});
  EXPECT_EQ(A->FoulPenalty, 3);
  EXPECT_TRUE(A->OnGround);
  EXPECT_EQ(Engine.State.GroundPosition, 0);

  // A dirtier fighter is seen on higher rolls, but never above professionalism plus dirtiness.
  A->DirtyFighting = 2;
  Roll(13);
  Line();
  Engine.RefCheckFoul(*A, *B, "eye poke");
  EXPECT_EQ(A->FoulPenalty, 3);
}

// Draws are queued in the order the engine takes them: the seen line, the strictness die, the
// deduction line when a point is taken, then the recovery line.
TEST_F(RefereeTest, FoulSeenAndCardedOrWarned) {
  struct Case {
    const char* name;
    int die;
    bool yellowCards;
    bool deducted;
  };
  // Strictness 5: a die of 5 takes a point and 6 does not. With yellow cards even a die of 1 takes
  // none.
  for (Case c : {Case{"strict enough", 5, false, true}, Case{"lenient", 6, false, false},
                 Case{"yellow cards never take a point", 1, true, false}}) {
    SCOPED_TRACE(c.name);
    Engine.ClearPBP();
    A->PointDeductions.fill(0);
    Ref().Professionalism = 10;
    Ref().Strictness = 5;
    Bout->Organization->YellowCards = c.yellowCards;
    // Round 2 is the index the deduction is expected at in PointDeductions.
    Bout->Round = 2;
    BothDown();
    // The fighters are both clinched and on the ground, to show that a seen foul ends both states
    // while leaving the top slot at 1.
    Engine.State.InClinch = true;
    A->FoulPenalty = 3;
    B->FoulPenalty = 2;
    Roll(10);
    Line();
    Die(c.die);
    if (c.deducted) Line();
    Line();
    Engine.RefCheckFoul(*A, *B, "groin kick");
    TStrings expected = {"Ray Ref saw the groin kick of Ann Alpha"};
    if (c.deducted) expected.push_back("A point off Ann Alpha for the groin kick");
    expected.push_back("Bea Beta gets time to recover");
    EXPECT_EQ(Engine.PlayByPlay(), expected);
    EXPECT_EQ(A->PointDeductions[2], c.deducted ? 1 : 0);
    EXPECT_EQ(B->PointDeductions[2], 0);
    EXPECT_EQ(A->FoulPenalty, 0);
    EXPECT_EQ(B->FoulPenalty, 0);
    ExpectStandingApart();
    EXPECT_EQ(Engine.State.TopFighter, 1);
  }
}

TEST_F(RefereeTest, BreakClinchByTendencyAndTheActorsStreak) {
  struct Case {
    const char* name;
    bool inClinch;
    int streak, tendency;
    int u10;  // 0: no draw
    bool broken;
  };
  // The clinch breaks only when the draw exceeds the tendency: 6 > 5 breaks, 8 = 8 and 10 = 10 do
  // not. A streak of 3, or no clinch, skips the draw entirely.
  for (Case c : {Case{"tendency 10 never breaks", true, 0, 10, 10, false},
                 Case{"tendency 5 breaks on the lowest draw", true, 2, 5, 6, true},
                 Case{"a draw equal to the tendency keeps it", true, 0, 8, 8, false},
                 Case{"an actor on a streak of 3 is let go on", true, 3, 1, 0, false},
                 Case{"no clinch, no draw", false, 0, 1, 0, false}}) {
    SCOPED_TRACE(c.name);
    Engine.ClearPBP();
    Engine.State.InClinch = c.inClinch;
    A->InitiativeStreak = c.streak;
    Ref().BreakClinchTendency = c.tendency;
    if (c.u10 > 0) U(10, c.u10);
    if (c.broken) Line();
    Engine.RefBreakClinch(*A, *B);
    EXPECT_EQ(Engine.State.InClinch, c.inClinch && !c.broken);
    EXPECT_EQ(Engine.PlayByPlay().size(), c.broken ? 1u : 0u);
    if (c.broken) {
      EXPECT_EQ(Engine.PlayByPlay()[0], "Ray Ref separates Ann Alpha and Bea Beta");
    }
  }
  // A finished fight is left alone.
  Engine.State.InClinch = true;
  A->InitiativeStreak = 0;
  Engine.State.FightFinished = true;
  Engine.RefBreakClinch(*A, *B);
  EXPECT_TRUE(Engine.State.InClinch);
  EXPECT_TRUE(Traced("[RefBreakClinch] "));
}

TEST_F(RefereeTest, StandsUpTwoStallingFighters) {
  struct Case {
    int inactivity0, inactivity1, tendency;
    bool stood;
  };
  // Going by these cases, the fighters are stood up when their summed inactivity exceeds the
  // tendency. 6 > 5 stands them and 5 = 5 does not. 1 > 0 stands them even at tendency 0.
  for (Case c : {Case{3, 3, 5, true}, Case{3, 2, 5, false}, Case{0, 1, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.inactivity0) + "+" + std::to_string(c.inactivity1));
    Engine.ClearPBP();
    BothDown();
    A->GroundInactivity = c.inactivity0;
    B->GroundInactivity = c.inactivity1;
    // Both fighters get four down turns, so this test's outcome turns on their inactivity and the
    // tendency.
    A->DownTurns = B->DownTurns = 4;
    Ref().StandUpTendency = c.tendency;
    if (c.stood) Line();
    Engine.RefStandFighters(*A, *B);
    if (c.stood) {
      ExpectStandingApart();
      EXPECT_EQ(A->GroundInactivity, 0);
      EXPECT_EQ(B->GroundInactivity, 0);
      EXPECT_EQ(Engine.PlayByPlay(), TStrings{"Ray Ref stands Ann Alpha and Bea Beta up"});
    } else {
      EXPECT_TRUE(A->OnGround);
      EXPECT_EQ(Engine.State.GroundPosition, 0);
      EXPECT_EQ(Engine.State.RearMountHooks, 2);
    }
  }
  // Code 2 in the trace marks the both-down branch, the same value GetFallenFighter returns for
  // two fallen fighters.
  EXPECT_TRUE(Traced("[RefStandFighters] 2"));
}

TEST_F(RefereeTest, StandsUpAFighterWhoStaysDown) {
  struct Case {
    const char* name;
    bool slot1Down;
    int downTurns;
    int die;  // 0: no draw
    bool stood;
  };
  // Tendency 5: the die plus 5 must stay below 2.5 times the down turns.
  for (Case c : {Case{"down one exchange: never, no draw", false, 1, 0, false},
                 Case{"down three, die 2: 7 < 7.5", true, 3, 2, true},
                 Case{"down three, die 3: 8 > 7.5", false, 3, 3, false},
                 Case{"down two, lowest die: 6 > 5", true, 2, 1, false}}) {
    SCOPED_TRACE(c.name);
    Engine.ClearPBP();
    // Exactly one fighter is down, and the top slot is set to the one left standing.
    A->OnGround = !c.slot1Down;
    B->OnGround = c.slot1Down;
    Engine.State.TopFighter = c.slot1Down ? 0 : 1;
    TFighter& down = c.slot1Down ? *B : *A;
    TFighter& up = c.slot1Down ? *A : *B;
    down.DownTurns = c.downTurns;
    down.GroundInactivity = 2;
    up.DownTurns = 0;
    Ref().StandUpTendency = 5;
    // A fighter down for one exchange is never stood, so no die is queued for that case.
    if (c.die > 0) Die(c.die);
    if (c.stood) Line();
    Engine.RefStandFighters(*A, *B);
    EXPECT_EQ(down.OnGround, !c.stood);
    EXPECT_EQ(down.DownTurns, c.stood ? 0 : c.downTurns);
    EXPECT_EQ(down.GroundInactivity, c.stood ? 0 : 2);
    if (c.stood) {
      EXPECT_EQ(Engine.PlayByPlay(), TStrings{"Ray Ref brings Ann Alpha and Bea Beta up"});
    }
  }
  // Code 1 in the trace marks the one-fighter branch, whichever slot was down.
  EXPECT_TRUE(Traced("[RefStandFighters] 1"));
}

TEST_F(RefereeTest, NobodyDownOrAFinishedFightStandsNobodyUp) {
  // With nobody down the call must return without writing either branch's trace.
  EXPECT_EQ(Engine.GetFallenFighter(), -1);
  Engine.RefStandFighters(*A, *B);
  EXPECT_FALSE(Traced("[RefStandFighters] 1"));
  BothDown();
  A->GroundInactivity = B->GroundInactivity = 9;
  // Even with both inactivities far above any tendency, a finished fight keeps the fighters down.
  Engine.State.FightFinished = true;
  Engine.RefStandFighters(*A, *B);
  EXPECT_TRUE(A->OnGround);
  EXPECT_FALSE(Traced("[RefStandFighters] 2"));
}

TEST_F(RefereeTest, FallenFighterBySlot) {
  // The fallen code is 2 for both down, otherwise the slot of the one fighter down, and -1 when
  // both stand.
  for (auto [down0, down1, fallen] : {std::tuple{true, true, 2}, std::tuple{false, true, 1},
                                      std::tuple{true, false, 0}, std::tuple{false, false, -1}}) {
    A->OnGround = down0;
    B->OnGround = down1;
    EXPECT_EQ(Engine.GetFallenFighter(), fallen) << down0 << down1;
  }
}

TEST_F(RefereeTest, RestartInTheCentreOfARingOnly) {
  struct Case {
    const char* name;
    bool ring, bothDown;
    int draw;  // -1: no draw
    bool restarted;
  };
  for (Case c :
       {Case{"ring, draw 1", true, true, 1, true}, Case{"ring, draw 2", true, true, 2, false},
        Case{"cage: drawn, never restarted", false, true, 0, false},
        Case{"one fighter down: no draw", true, false, -1, false}}) {
    SCOPED_TRACE(c.name);
    Engine.ClearPBP();
    // In a cage the draw is still taken but never restarts the fighters. In a ring a draw of 1
    // restarts them and 2 does not.
    Bout->Organization->Ring = c.ring;
    BothDown();
    B->OnGround = c.bothDown;
    A->InitiativeStreak = B->InitiativeStreak = 3;
    A->GroundInactivity = B->GroundInactivity = 2;
    if (c.draw >= 0) Draw(c.draw, 100);
    if (c.restarted) Line();
    // B is passed first, so the restart line and the trace name B first.
    Engine.RefRestartCentreRing(*B, *A);
    // A restart zeroes the initiative streaks and ground inactivity but leaves the position
    // untouched.
    EXPECT_EQ(A->InitiativeStreak, c.restarted ? 0 : 3);
    EXPECT_EQ(B->GroundInactivity, c.restarted ? 0 : 2);
    // The fighters stay where they are.
    EXPECT_TRUE(A->OnGround);
    EXPECT_EQ(Engine.State.GroundPosition, 0);
    if (c.restarted) {
      EXPECT_EQ(Engine.PlayByPlay(),
                TStrings{"Ray Ref restarts Bea Beta and Ann Alpha in the centre"});
    }
  }
  EXPECT_TRUE(Traced("[RefRestartCentreRing] Bea Beta"));
}

}  // namespace
}  // namespace zvk
