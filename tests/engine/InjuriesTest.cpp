// Cuts and injuries: the check's levels, and what a light or serious wound does by body part.
#include <gtest/gtest.h>

#include "MechanicsFixture.h"

namespace zvk {
namespace {

class InjuriesTest : public test::MechanicsTest {
 protected:
  InjuriesTest() {
    Utils->Misc.assign(50, "");
    Utils->Misc[43] = "Doctor Stoppage";
    Utils->FaceCuts0 = {"%d1 is cut;cut over the eye"};
    Utils->FaceCutsStoppage = {"%d1 is cut badly;deep cut"};
    Utils->LegInjuries0 = {"%d1 limps;bruised leg"};
    Utils->LegInjuries1 = {"%d1 cannot stand;broken leg"};
    Utils->BodyInjuries1 = {"%d1 is hurt;cracked rib"};
    Utils->FaceInjuries1 = {"no name here"};
  }
};

// c = Round(damage / 22) + a roll (2.5 rounds to 2, 3.5 to 4); the result is 2 when c reaches hi,
// 1 when it reaches lo.
TEST_F(InjuriesTest, CheckLevels) {
  struct Case {
    double damage;
    int roll, hi, lo, result;
  };
  for (Case c : {Case{22, 1, 174, 49, 0}, Case{22, 20, 100, 21, 1}, Case{22, 20, 21, 10, 2},
                 Case{33, 1, 100, 4, 0}, Case{55, 1, 100, 4, 0}, Case{77, 1, 100, 4, 1}}) {
    SCOPED_TRACE(c.damage);
    WoundCheck(c.roll, c.hi, c.lo);
    EXPECT_EQ(Engine.CheckInjury(*A, *B, c.damage), c.result);
  }
  // Resistance widens both bells: Random(20) x (resistance + 2).
  B->CutRes = 1;
  Roll(1);
  Draw(2, 20);
  Bell(181, 0);
  Bell(56, 0);
  EXPECT_EQ(Engine.CheckCut(*A, *B, 0), 2);
  EXPECT_TRUE(Traced("[CheckCut] 1 0 0"));
}

TEST_F(InjuriesTest, LightLegInjuryWeakensTheRightLeg) {
  Engine.State.CurrentMove = "a;b;c;16;0;0;0;x;1;1;0;0;0;0;0";
  Draw(0, 1);
  Engine.ProcessInjury(*A, *B, 1);
  EXPECT_EQ(B->RightLegInjury, 1);
  EXPECT_EQ(B->LeftLegInjury, 0);
  EXPECT_DOUBLE_EQ(B->Modifiers[atKicks], -0.5);
  EXPECT_DOUBLE_EQ(B->Modifiers[atAgility], -0.5);
  EXPECT_EQ(B->InjuryTexts, (TStrings{"bruised leg"}));
  EXPECT_EQ(Engine.GetPBPLines(), (TStrings{"Bea Beta limps"}));
  EXPECT_FALSE(Engine.State.FightFinished);
}

TEST_F(InjuriesTest, SeriousInjuryEndsTheFightWithItsName) {
  Engine.State.CurrentMove = "a;b;c;10;0;0;0;x;1;1;0;0;0;0;0";
  Draw(0, 1);
  Engine.ProcessInjury(*A, *B, 2);
  EXPECT_TRUE(Engine.State.FightFinished);
  EXPECT_EQ(Engine.State.FinishKind, fkDoctorStoppage);
  EXPECT_EQ(Engine.State.ResultMethod, "Doctor Stoppage");
  EXPECT_EQ(Engine.State.ResultDetail, "cracked rib");
  EXPECT_EQ(Engine.State.WinnerSlot, 0);
  EXPECT_EQ(B->ChestInjury, 4);
  EXPECT_DOUBLE_EQ(B->Modifiers[atAgility], 0);

  // A line without a name still gives the stoppage a detail.
  Engine.State.FightFinished = false;
  Engine.State.ResultDetail.clear();
  Engine.State.CurrentMove = "a;b;c;4;0;0;0;x;1;1;0;0;0;0;0";
  Draw(0, 1);
  Engine.ProcessInjury(*B, *A, 2);
  EXPECT_EQ(Engine.State.ResultDetail, "injury");
  EXPECT_EQ(Engine.State.WinnerSlot, 1);
  EXPECT_EQ(A->HeadInjury, 4);
}

TEST_F(InjuriesTest, CutsOnlyOnTheHead) {
  Engine.State.MoveLocation = 9;
  Engine.ProcessCut(*A, *B, 2);
  EXPECT_FALSE(Engine.State.FightFinished);
  EXPECT_EQ(B->CutLevel, 0);

  Engine.State.MoveLocation = 2;
  Draw(0, 1);
  Engine.ProcessCut(*A, *B, 1);
  EXPECT_EQ(B->CutLevel, 1);
  EXPECT_DOUBLE_EQ(B->Modifiers[atControl], -0.5);
  EXPECT_DOUBLE_EQ(B->Moral, -0.5);
  EXPECT_EQ(B->InjuryTexts, (TStrings{"cut over the eye"}));
}

// A stopping cut or an injury after the fight has ended still counts (the cut adds 4, the injury
// its level and name) but is not told, since nothing follows the finish line, and leaves the
// result as it was. The line is drawn all the same, so the dice stay.
TEST_F(InjuriesTest, StoppingCutAfterTheEndKeepsTheResult) {
  Engine.State.MoveLocation = 1;
  Engine.State.FightFinished = true;
  Engine.State.ResultMethod = "KO";
  Engine.State.ResultDetail = "left hook";
  Engine.State.FinishKind = fkKnockout;
  Draw(0, 1);
  Engine.ProcessCut(*A, *B, 2);
  // The cut counts, but nothing more is told of a fight whose finish was called.
  EXPECT_EQ(B->CutLevel, 4);
  EXPECT_TRUE(Engine.GetPBPLines().empty());
  EXPECT_EQ(Engine.State.ResultMethod, "KO");
  EXPECT_EQ(Engine.State.ResultDetail, "left hook");
  EXPECT_EQ(Engine.State.FinishKind, fkKnockout);
  EXPECT_TRUE(Traced("[ProcessCut] location 1"));
  Engine.State.CurrentMove = "a;b;c;16;0;0;0;x;1;1;0;0;0;0;0";
  Draw(0, 1);
  Engine.ProcessInjury(*A, *B, 1);
  EXPECT_EQ(B->RightLegInjury, 1);
  EXPECT_EQ(B->InjuryTexts.back(), "bruised leg");
  EXPECT_TRUE(Engine.GetPBPLines().empty());

  Engine.State.MoveLocation = 1;
  Engine.State.FightFinished = false;
  Draw(0, 1);
  Engine.ProcessCut(*B, *A, 2);
  EXPECT_EQ(Engine.State.ResultDetail, "deep cut");
  EXPECT_EQ(Engine.State.FinishKind, fkDoctorStoppage);
  EXPECT_EQ(Engine.State.WinnerSlot, 1);
}

}  // namespace
}  // namespace zvk
