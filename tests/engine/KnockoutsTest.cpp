// Knockouts, the rocked state, the referee's stoppage and the towel.
#include <gtest/gtest.h>

#include "MechanicsFixture.h"
#include "Referee.h"

namespace zvk {
namespace {

class KnockoutsTest : public test::MechanicsTest {
 protected:
  KnockoutsTest() {
    Utils->StandingKO = {"standing KO"};
    Utils->GroundKO = {"ground KO"};
    Utils->TKORefStoppage = {"referee stops it"};
    Utils->TowelThrow = {"towel"};
    Utils->Misc.assign(110, "");
    Utils->Misc[40] = "KO";
    Utils->Misc[41] = "TKO";
    Utils->Misc[102] = "Corner Stoppage";
    Bout->Referee = std::make_shared<TReferee>();
    Bout->Referee->TKOAwareness = 5;
  }
};

// With KO frequency 0 (chance 40) a blow of 40 gives f = 1; a defender of KO resistance 10 and
// health 100 has g >= (10 + 10) / 1.1: no knockout, no rocking, and the referee is not asked to
// stop a fighter who is not rocked.
TEST_F(KnockoutsTest, ABlowFarBelowTheDefenceNeitherKnocksOutNorRocks) {
  B->Health = 100;
  UR(20, 11);
  EXPECT_FALSE(Engine.CheckKO(*A, *B, 40));
  EXPECT_FALSE(B->Rocked);
  EXPECT_EQ(Engine.State.FinishKind, fkRefereeStoppage);
}

// A blow just below the defence (f <= g < f x 1.5) rocks the defender and wears his KO
// resistance down.
TEST_F(KnockoutsTest, ABlowJustBelowTheDefenceRocks) {
  B->Health = 50;
  B->KORes = 5.5;
  UR(10, 6);                                  // g = (6 + 5.5) / 1.1 = 10.45
  EXPECT_FALSE(Engine.CheckKO(*A, *B, 400));  // f = 10
  EXPECT_TRUE(B->Rocked);
  EXPECT_DOUBLE_EQ(B->EffectiveKORes(), 4.5);
}

// f above g: a second pair of draws decides; a failed one neither knocks out nor rocks.
TEST_F(KnockoutsTest, KnockoutNeedsTheSecondDrawToo) {
  for (auto [urF, knockout] : {std::pair{10, true}, std::pair{7, false}}) {
    SCOPED_TRACE(urF);
    B->Health = 50;
    B->KORes = 5.5;
    UR(10, 6);       // g = 10.45
    UR(11, urF);     // UR(f = 11)
    Rnd.Then(2, 5);  // UR(g) = Round(0.45 + 5 + 2 + 1) = 8
    EXPECT_EQ(Engine.CheckKO(*A, *B, 440), knockout);
    EXPECT_FALSE(B->Rocked);
    EXPECT_EQ(Engine.State.FinishKind, knockout ? fkKnockout : fkRefereeStoppage);
  }
}

TEST_F(KnockoutsTest, KnockoutEndsTheFightWithTheBlowsName) {
  Engine.State.CurrentMove = "a;b;c;3;0;0;0;overhand right;1;1;0;0;0;0;0";
  Engine.State.MoveLocation = 3;
  Engine.State.ResultDetail = "stale";
  Engine.State.FinishKind = fkKnockout;
  Draw(0, 1);
  Engine.ProcessKO(*A, *B);
  EXPECT_TRUE(Engine.State.FightFinished);
  EXPECT_EQ(Engine.State.ResultMethod, "KO");
  EXPECT_EQ(Engine.State.ResultDetail, "overhand right");
  EXPECT_EQ(Engine.State.WinnerSlot, 0);
  EXPECT_EQ(Engine.GetPBPLines(), (TStrings{"standing KO"}));
  EXPECT_TRUE(Traced("[ProcessKO] 3"));

  // Finished: nothing more, and no later check turns the ending into another.
  EXPECT_FALSE(Engine.CheckKO(*A, *B, 1e9));
  Engine.State.FinishKind = fkRefereeStoppage;
  Engine.ProcessKO(*A, *B);
  EXPECT_EQ(Engine.State.ResultMethod, "KO");
  EXPECT_EQ(Engine.State.FinishKind, fkRefereeStoppage);  // as set above; ProcessKO changed nothing
}

TEST_F(KnockoutsTest, KnockoutTextByTheDefendersPositionAndTheBlowsLocation) {
  B->OnGround = true;
  Engine.State.FinishKind = fkKnockout;
  Engine.State.MoveLocation = 0;
  Draw(0, 1);
  Engine.ProcessKO(*A, *B, "Punches");
  EXPECT_EQ(Engine.GetPBPLines(), (TStrings{"ground KO"}));
  EXPECT_EQ(Engine.State.ResultDetail, "Punches");

  // A knockout blow to the left arm only rocks.
  Engine.State.FightFinished = false;
  Engine.ClearPBP();
  Engine.State.MoveLocation = 13;
  Engine.ProcessKO(*A, *B);
  EXPECT_FALSE(Engine.State.FightFinished);
  EXPECT_TRUE(B->Rocked);
  EXPECT_TRUE(Engine.GetPBPLines().empty());
}

TEST_F(KnockoutsTest, RefereeStoppage) {
  Engine.State.CurrentMove = "a;b;c;3;0;0;0;body kick;1;1;0;0;0;0;0";
  Engine.State.FinishKind = fkRefereeStoppage;
  Draw(0, 1);
  Engine.ProcessKO(*B, *A);
  EXPECT_EQ(Engine.State.ResultMethod, "TKO");
  EXPECT_EQ(Engine.State.ResultDetail, "body kick");
  EXPECT_EQ(Engine.State.WinnerSlot, 1);
  EXPECT_EQ(Engine.GetPBPLines(), (TStrings{"referee stops it"}));
}

TEST_F(KnockoutsTest, RefereeStopsOnlyARockedHurtFighterUnderAStreak) {
  B->Rocked = true;
  B->Health = 29;
  A->InitiativeStreak = 3;
  Bell(9, 4);
  EXPECT_TRUE(Engine.CheckRefTKOStoppage(*A, *B));
  Bell(9, 5);
  EXPECT_FALSE(Engine.CheckRefTKOStoppage(*A, *B));
  B->Health = 30;
  EXPECT_FALSE(Engine.CheckRefTKOStoppage(*A, *B));
  B->Health = 29;
  A->InitiativeStreak = 2;
  EXPECT_FALSE(Engine.CheckRefTKOStoppage(*A, *B));
}

TEST_F(KnockoutsTest, TowelFromTheCornerOfABeatenFighter) {
  B->Health = 5;
  B->Moral = 10;
  A->Stamina = 4;
  Roll(9);  // < Round(Aggressiveness 10)
  Roll(9);  // < Round(Moral 10)
  Draw(0, 1);
  Engine.ProcessTowelThrow(*B, *A);
  EXPECT_TRUE(Engine.State.FightFinished);
  EXPECT_EQ(Engine.State.FinishKind, fkSubmission);
  EXPECT_EQ(Engine.State.ResultMethod, "Corner Stoppage");
  EXPECT_EQ(Engine.State.ResultDetail, "Corner Stoppage");
  EXPECT_EQ(Engine.State.WinnerSlot, 0);
  EXPECT_EQ(Engine.GetPBPLines(), (TStrings{"towel"}));

  // Never while the other fighter has 5 stamina or more, nor above 5 health.
  A->Stamina = 5;
  EXPECT_FALSE(Engine.CheckTowelThrow(*B, *A));
  A->Stamina = 4;
  B->Health = 5.5;
  EXPECT_FALSE(Engine.CheckTowelThrow(*B, *A));
  B->Health = 5;
  Roll(10);
  EXPECT_FALSE(Engine.CheckTowelThrow(*B, *A));
}

}  // namespace
}  // namespace zvk
