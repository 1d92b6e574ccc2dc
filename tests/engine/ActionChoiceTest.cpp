// Action choice: the dispatch by position, each chooser's strategy bands and the overrides that
// follow the draw, the clinch style choosers, submissions by position and the punches-exchange
// test. Each case scripts the rolls it expects, in order; a roll taken or skipped wrongly fails.
#include <gtest/gtest.h>

#include <functional>

#include "MechanicsFixture.h"

namespace zvk {
namespace {

// One row of a case table for Run: its name goes to SCOPED_TRACE, arrange runs after Reset to set
// fighter state and script the draws, and action is what the chooser must return.
struct ChoiceCase {
  const char* name;
  std::function<void()> arrange;  // fighter state and the scripted draws
  // Compared with EXPECT_EQ against the chooser's return; the PunchesExchange rows store false and
  // true here, read back as 0 and 1.
  int action;
};

class ActionChoiceTest : public test::MechanicsTest {
 protected:
  // Each strategy group sums to 100, so a band draw falls into a band by cumulative share.
  // Standing: r 1..40 punch, 41..70 kick, 71..90 clinch, 91..100 takedown. Clinch, as drawn: 0..29
  // punch band, 30..59 knee band, 60..79 avoid, 80..99 takedown. Ground: five shares of 20 each.
  ActionChoiceTest() {
    for (const PFighter& f : {A, B}) {
      TStrategy& s = f->Strategy;
      s.Punching = 40;
      s.Kicking = 30;
      s.Clinching = 20;
      s.Takedowns = 10;
      s.CPunching = 30;
      s.CKnees = 30;
      s.AvoidClinch = 20;
      s.CTakedowns = 20;
      s.GnP = 20;
      s.Sub = 20;
      s.Positioning = 20;
      s.LnP = 20;
      s.StandUp = 20;
    }
  }

  // Each case on fresh fighters, so that no state leaks from one case into the next.
  void Reset() {
    // Copying a fresh fighter over *A replaces its strategy too, so the plan is saved first and
    // then given to both fighters.
    const TStrategy plan = A->Strategy;
    *A = *test::MakeMechanicsFighter("Ann Alpha");
    *B = *test::MakeMechanicsFighter("Bea Beta");
    A->Strategy = B->Strategy = plan;
    Bout->Statistics = {};
    Bout->Seconds = 0;
    // Bout and engine get two distinct organization objects, so a rule set through one is not seen
    // through the other. The elbow case depends on this.
    Bout->Organization = std::make_shared<TOrganization>();
    Engine.Organization = std::make_shared<TOrganization>();
    Engine.State.InClinch = false;
    // Slot 0 on top is the slot whose statistics the clinch and ground damage cases set; cases
    // that put slot 1 on top make the first fighter passed to the chooser the one underneath.
    Engine.State.TopFighter = 0;
    // Position 2 is the one the ground band cases call side mount, so ground cases that leave it
    // alone, such as the knees cases, run in side mount.
    Engine.State.GroundPosition = 2;
    Engine.State.RearMountHooks = -1;
  }

  void Run(const std::vector<ChoiceCase>& cases, const std::function<int()>& choose) {
    // Captured before any case runs. An arrange step may change A->Strategy, and Reset copies A's
    // current strategy to both fighters, so restoring it after Reset gives every case the
    // constructor's plan.
    const TStrategy plan = A->Strategy;
    for (const ChoiceCase& c : cases) {
      SCOPED_TRACE(c.name);
      Reset();
      A->Strategy = plan;
      c.arrange();
      EXPECT_EQ(choose(), c.action);
      // A leftover draw means the chooser skipped a draw the case scripted, so the order and count
      // of draws are checked as well as the result.
      EXPECT_EQ(Rnd.Remaining(), 0u) << "scripted draws left over";
      // Drop what a failed case left, so that the next case starts on its own script.
      while (Rnd.Remaining() > 0) {
        // Each Random(0) consumes one leftover draw; a std::logic_error from it is caught so that
        // draining goes on until Remaining() reaches 0.
        try {
          Rnd.Random(0);
        } catch (const std::logic_error&) {
        }
      }
    }
  }

  // The rest test at the end of the standing and clinch choosers, failing at its first draw.
  void NoRest() { Draw(99, 100); }
};

// Only when standing apart does the draw gate the action: r must be below Aggressiveness plus
// InitiativeStreak (10 + 0 idles at r 10 and acts at r 9, 10 + 1 acts at r 10). The clinch and the
// three down branches act even at Aggressiveness 1 with r 17. The first trace line names the
// branch: 5 standing, 4 clinch, 1 both down, 2 over a downed opponent, 3 down under a standing
// one.
TEST_F(ActionChoiceTest, FighterActionDispatchesByPosition) {
  struct Case {
    const char* name;
    bool actorDown, opponentDown, clinch;
    double aggressiveness;
    int streak;
    int r;              // Random(18)
    const char* trace;  // nullptr: no action, and no trace line
  };
  const std::vector<Case> cases = {
      {"no action when r reaches aggressiveness", false, false, false, 10, 0, 10, nullptr},
      {"standing below it", false, false, false, 10, 0, 9, "5"},
      {"the streak counts", false, false, false, 10, 1, 10, "5"},
      {"aggressiveness 18 always acts", false, false, false, 18, 0, 17, "5"},
      {"never idle in the clinch", false, false, true, 1, 0, 17, "4"},
      {"both down", true, true, false, 1, 0, 17, "1"},
      {"over a downed opponent", false, true, false, 1, 0, 17, "2"},
      {"down under a standing opponent", true, false, false, 1, 0, 17, "3"},
  };
  Rnd.ThenAlways(0);  // whatever the chooser then draws
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Log.Clear();
    A->OnGround = c.actorDown;
    B->OnGround = c.opponentDown;
    Engine.State.InClinch = c.clinch;
    A->Aggressiveness = c.aggressiveness;
    A->InitiativeStreak = c.streak;
    Draw(c.r, 18);
    const int action = Engine.GetFighterAction(*A, *B);
    // An idle fighter returns acNoAction and writes no log line at all, not even a trace.
    if (!c.trace) {
      EXPECT_EQ(action, acNoAction);
      EXPECT_TRUE(Log.LogLines.empty());
    } else {
      EXPECT_NE(action, acNoAction);
      // ASSERT ends this case before front() is read from an empty trace list.
      ASSERT_FALSE(Traces().empty());
      EXPECT_EQ(Traces().front(), std::string("[GetFighterAction] ") + c.trace);
    }
  }
}

TEST_F(ActionChoiceTest, StandingBandsFollowTheStrategy) {
  struct Case {
    int r;
    int action;
  };
  for (Case c :
       {Case{1, acPunch}, Case{40, acPunch}, Case{41, acKick}, Case{70, acKick}, Case{71, acClinch},
        Case{90, acClinch}, Case{91, acTakedown}, Case{100, acTakedown}}) {
    SCOPED_TRACE(c.r);
    // Scripted as r - 1 so that r counts from 1: Draw(39) is the last punch and Draw(40) the first
    // kick.
    Draw(c.r - 1, 100);
    NoFoul();
    NoRest();
    EXPECT_EQ(Engine.GetStandingAction(*A, *B), c.action);
  }
}

// The script order shows the order of the checks after the band draw: the foul check, then any
// fancy or slam rolls, then the rest test, and last the rocked-opponent draw.
TEST_F(ActionChoiceTest, StandingOverrides) {
  const std::vector<ChoiceCase> cases = {
      {"foul becomes an eye poke", [&] { Draw(0, 100), Foul(), NoRest(); }, acEyePoke},
      {"fancy punch",
       [&] {
         A->FancyPunches = 3;
         Draw(0, 100), NoFoul(), Roll(9), Roll(9), Roll(5), NoRest();
       },
       acFancyPunch},
      {"fancy punch stops at the first failed roll",
       [&] {
         A->FancyPunches = 3;
         A->FancySubs = 3;  // an exclusive branch: the failed punch does not try the others
         Draw(0, 100), NoFoul(), Roll(9), Roll(10), NoRest();
       },
       acPunch},
      {"fancy kick",
       [&] {
         A->FancyKicks = 2;
         Draw(40, 100), NoFoul(), Roll(9), Roll(9), Roll(3), NoRest();
       },
       acFancyKick},
      {"a fancy puncher who draws a kick tries the fancy kick",
       [&] {
         A->FancyPunches = 3;
         A->FancyKicks = 2;
         Draw(40, 100), NoFoul(), Roll(9), Roll(9), Roll(3), NoRest();
       },
       acFancyKick},
      {"an eye poke is no punch to make fancy",
       [&] {
         A->FancyPunches = 3;
         Draw(0, 100), Foul(), NoRest();
       },
       acEyePoke},
      {"a fancy-submission fighter never slams",
       [&] {
         A->FancySubs = 1;
         A->Strength = 16;
         // Roll(20) fails the first fancy-submission roll, and no slam roll follows even at
         // Strength 16.
         Draw(99, 100), NoFoul(), Roll(20), NoRest();
       },
       acTakedown},
      {"fancy submission whatever the action",
       [&] {
         A->FancySubs = 1;
         // Draw 70 lands in the kick band, yet three passing fancy rolls still turn it into a
         // fancy submission.
         Draw(70, 100), NoFoul(), Roll(1), Roll(1), Roll(1), NoRest();
       },
       acFancySubmission},
      {"slam",
       [&] {
         A->Strength = 16;
         Draw(99, 100), NoFoul(), Roll(1), NoRest();
       },
       acSlam},
      {"no slam roll at Strength 15",
       [&] {
         // Below Strength 16 the slam roll is not drawn at all, so the script holds none.
         A->Strength = 15;
         Draw(99, 100), NoFoul(), NoRest();
       },
       acTakedown},
      {"slam needs a roll below 2",
       [&] {
         A->Strength = 16;
         Draw(99, 100), NoFoul(), Roll(2), NoRest();
       },
       acTakedown},
      {"rest late in the round",
       [&] {
         Bout->Seconds = 101;
         // The rest test draws once and rolls twice. Draw 39 passes where NoRest's 99 fails, and
         // both rolls at 11 pass. A first roll of 10 ends the test with no second roll.
         Draw(0, 100), NoFoul(), Draw(39, 100), Roll(11), Roll(11);
       },
       acRest},
      {"no rest in the first 100 seconds",
       [&] {
         Bout->Seconds = 100;
         Draw(0, 100), NoFoul(), Draw(39, 100), Roll(11), Roll(11);
       },
       acPunch},
      {"no rest while stamina lasts",
       [&] {
         Bout->Seconds = 101;
         Draw(0, 100), NoFoul(), Draw(39, 100), Roll(11), Roll(10);
       },
       acPunch},
      {"no rest for a controlled fighter",
       [&] {
         Bout->Seconds = 101;
         Draw(0, 100), NoFoul(), Draw(39, 100), Roll(10);
       },
       acPunch},
      {"capitalize on a rocked opponent",
       [&] {
         A->Aggressiveness = 12;
         B->Rocked = true;
         // The rocked check comes after the rest test: for Aggressiveness 12, a result of 11
         // capitalizes while 10 keeps the punch.
         Draw(0, 100), NoFoul(), NoRest(), UR(12, 11);
       },
       acCapitalizeStanding},
      {"rocked opponent but too little aggression",
       [&] {
         A->Aggressiveness = 12;
         B->Rocked = true;
         Draw(0, 100), NoFoul(), NoRest(), UR(12, 10);
       },
       acPunch},
  };
  Run(cases, [&] { return Engine.GetStandingAction(*A, *B); });
}

TEST_F(ActionChoiceTest, ClinchBandsStylesAndOverrides) {
  // Punch band: (roll + Kicking) > (roll + Punching) x 1.25 gives 41, else 5; knee band:
  // (roll + Kicking) x 1.25 > (roll + Punching) gives 40, else 6. Standing Punching 40, Kicking 30.
  const std::vector<ChoiceCase> cases = {
      {"punch band, grappling without dirty boxing",
       [&] { Draw(0, 100), Roll(10), Roll(10), NoFoul(), NoRest(); }, acGrapplingPunch},
      {"punch band, dirty boxing",
       [&] {
         A->DirtyBoxing = true;
         // Draw 29 is the last punch-band draw. With both rolls at 10, 10 + 30 is not above (10 +
         // 40) x 1.25 = 62.5, so the band gives 5, and dirty boxing makes it a dirty-boxing punch.
         Draw(29, 100), Roll(10), Roll(10), NoFoul(), NoRest();
       },
       acDirtyBoxingPunch},
      {"punch band, a kicker throws knees",
       [&] {
         A->Strategy.Kicking = 60;
         // Kicking 60 with rolls of 1 and 1: 61 is above 41 x 1.25 = 51.25, so the punch band
         // gives 41, a grappling knee. The first roll goes with Kicking.
         Draw(0, 100), Roll(1), Roll(1), NoFoul(), NoRest();
       },
       acGrapplingKnee},
      {"knee band, Thai clinch",
       [&] {
         A->ThaiClinch = true;
         // Knee band: (20 + 30) x 1.25 = 62.5 beats 1 + 40, giving 40, which a Thai clincher
         // throws as a Thai knee.
         Draw(30, 100), Roll(20), Roll(1), NoFoul(), NoRest();
       },
       acThaiKnee},
      {"knee band without the Thai clinch",
       [&] { Draw(59, 100), Roll(20), Roll(1), NoFoul(), NoRest(); }, acGrapplingKnee},
      {"knee band, Thai punch",
       [&] {
         A->ThaiClinch = true;
         // Rolls swapped: (1 + 30) x 1.25 = 38.75 does not beat 20 + 40, so the band gives 6, a
         // Thai punch.
         Draw(30, 100), Roll(1), Roll(20), NoFoul(), NoRest();
       },
       acThaiPunch},
      {"Thai clincher without dirty boxing who draws 5 gets 42",
       [&] {
         A->ThaiClinch = true;
         Draw(0, 100), Roll(10), Roll(10), NoFoul(), NoRest();
       },
       acGrapplingPunch},
      {"avoid band", [&] { Draw(60, 100), NoFoul(), NoRest(); }, acBreakClinch},
      {"avoid band end", [&] { Draw(79, 100), NoFoul(), NoRest(); }, acBreakClinch},
      {"takedown band", [&] { Draw(80, 100), NoFoul(), NoRest(); }, acClinchTakedown},
      {"breaking away early becomes dirty boxing",
       [&] {
         // Preset counts of 1 and 2 turn a break attempt into a punch; at 3 the break stands.
         A->ClinchExchanges = 1;
         A->DirtyBoxing = true;
         Draw(60, 100), NoFoul(), NoRest();
       },
       acDirtyBoxingPunch},
      {"breaking away early without dirty boxing",
       [&] {
         A->ClinchExchanges = 2;
         Draw(60, 100), NoFoul(), NoRest();
       },
       acGrapplingPunch},
      {"breaking away after three exchanges",
       [&] {
         A->ClinchExchanges = 3;
         Draw(60, 100), NoFoul(), NoRest();
       },
       acBreakClinch},
      {"foul becomes a groin kick", [&] { Draw(60, 100), Foul(), NoRest(); }, acGroinKick},
      {"pull guard",
       [&] {
         A->PullsGuard = true;
         // In the takedown band, a guard puller's Roll(3) pulls guard, while Roll(4) keeps the
         // takedown.
         Draw(80, 100), NoFoul(), Roll(3), NoRest();
       },
       acPullGuard},
      {"pull guard needs a roll below (Agility + Takedowns) / 6",
       [&] {
         A->PullsGuard = true;
         Draw(80, 100), NoFoul(), Roll(4), NoRest();
       },
       acClinchTakedown},
      {"heavy clinch damage breaks the clinch",
       [&] {
         // Damage above 125 in slot 0 brings in one extra roll, and Roll(9) breaks the clinch. At
         // exactly 125 no such roll is drawn.
         Bout->Statistics[0].CurrentClinchDamage = 126;
         Draw(80, 100), NoFoul(), Roll(9), NoRest();
       },
       acBreakClinch},
      {"clinch damage at the limit",
       [&] {
         Bout->Statistics[0].CurrentClinchDamage = 125;
         Draw(80, 100), NoFoul(), NoRest();
       },
       acClinchTakedown},
      {"the other slot's clinch damage does not count",
       [&] {
         Bout->Statistics[1].CurrentClinchDamage = 500;
         Draw(80, 100), NoFoul(), NoRest();
       },
       acClinchTakedown},
      {"rest in the clinch", [&] { Draw(80, 100), NoFoul(), Draw(39, 100), Roll(11), Roll(11); },
       acRestInClinch},
  };
  Run(cases, [&] { return Engine.GetClinchAction(*A, *B); });
}

// Each GetClinchAction call raises ClinchExchanges by one, even when the draw is a break attempt,
// so four calls give 1 to 4.
TEST_F(ActionChoiceTest, ClinchExchangesCountEveryCall) {
  for (int expected = 1; expected <= 4; ++expected) {
    Draw(60, 100), NoFoul(), NoRest();
    Engine.GetClinchAction(*A, *B);
    EXPECT_EQ(A->ClinchExchanges, expected);
  }
}

// topSlot is written to Engine.State.TopFighter and position to GroundPosition. The five numbers
// replace the actor's ground shares, and each pair is a 1-based r with the action it must yield.
struct GroundBandCase {
  const char* name;
  int topSlot;
  int position;
  bool techSubs;
  int downTurns;
  int gnp, sub, positioning, lnp, standUp;
  std::vector<std::pair<int, int>> drawsAndActions;  // r, action
};

TEST_F(ActionChoiceTest, GroundBandsByPositionAndSubmissionRules) {
  // In full mount on top, the submission band 21..43 is 23 wide: that is GetSubmissionWeight for
  // Sub 20 at position 1, tested below. With slot 1 on top, the ground-and-pound band yields
  // strikes from guard.
  const std::vector<GroundBandCase> cases = {
      // Submissions not allowed: the bands after ground and pound start again from 0.
      {"no submissions",
       0,
       5,
       false,
       0,
       40,
       20,
       30,
       30,
       0,
       {{1, acGnP},
        {40, acGnP},
        {41, acLnP},
        {60, acLnP},
        {61, acPositioning},
        {100, acPositioning}}},
      // On top in full mount: no positioning band of his own, only the stand-up share moved
      // there, so the lay-and-pray band lies under the submission band.
      {"full mount on top",
       0,
       1,
       true,
       0,
       20,
       20,
       20,
       20,
       20,
       {{1, acGnP},
        {20, acGnP},
        {21, acSubmission},
        {43, acSubmission},
        {44, acPositioning},
        {100, acPositioning}}},
      {"open guard underneath, stand-up band",
       1,
       4,
       false,
       0,
       20,
       20,
       20,
       20,
       20,
       {{1, acStrikesFromGuard},
        {20, acStrikesFromGuard},
        {21, acLnP},
        {40, acLnP},
        {41, acStandUp},
        {60, acStandUp},
        {61, acPositioning},
        {100, acPositioning}}},
      {"down too long: the stand-up share goes to positioning",
       1,
       4,
       false,
       1,
       20,
       20,
       20,
       20,
       20,
       {{21, acPositioning}, {40, acPositioning}, {41, acLnP}, {60, acLnP}, {61, acPositioning}}},
      {"side mount on top has a stand-up band",
       0,
       2,
       false,
       0,
       20,
       20,
       20,
       20,
       20,
       {{20, acGnP},
        {21, acLnP},
        {40, acLnP},
        {41, acStandUp},
        {60, acStandUp},
        {61, acPositioning}}},
      {"side mount underneath has none",
       1,
       2,
       false,
       0,
       20,
       20,
       20,
       20,
       20,
       {{21, acPositioning}, {40, acPositioning}, {41, acLnP}, {60, acLnP}, {61, acPositioning}}},
  };
  for (const GroundBandCase& c : cases) {
    for (auto [r, action] : c.drawsAndActions) {
      SCOPED_TRACE(testing::Message() << c.name << ", r " << r);
      Reset();
      A->OnGround = B->OnGround = true;
      Engine.State.TopFighter = c.topSlot;
      Engine.State.GroundPosition = c.position;
      A->TechSubs = c.techSubs;
      A->DownTurns = c.downTurns;
      TStrategy& s = A->Strategy;
      s.GnP = c.gnp, s.Sub = c.sub, s.Positioning = c.positioning, s.LnP = c.lnp,
      s.StandUp = c.standUp;
      // The two NoFoul draws answer the eye-poke and headbutt checks that follow the band draw, as
      // the GroundOverrides cases show.
      Draw(r - 1, 100), NoFoul(), NoFoul();
      EXPECT_EQ(Engine.GetGroundAction(*A, *B), action);
      // These cases bypass Run, so the leftover-draw check is made here for each draw.
      EXPECT_EQ(Rnd.Remaining(), 0u);
    }
  }
}

TEST_F(ActionChoiceTest, GroundOverrides) {
  // Ground and pound gets the whole share, so band draw 0 always lands there and only the
  // overrides change the result.
  auto gnpOnly = [&] {
    TStrategy& s = A->Strategy;
    s.GnP = 100, s.Sub = s.Positioning = s.LnP = s.StandUp = 0;
  };
  auto elbowsAllowed = [&] {
    A->UsesElbows = true;
    Engine.Organization->ElbowsAllowed = true;
  };
  const std::vector<ChoiceCase> cases = {
      {"plain ground and pound", [&] { gnpOnly(), Draw(0, 100), NoFoul(), NoFoul(); }, acGnP},
      {"knees in side mount",
       [&] {
         gnpOnly(), A->UsesKnees = true, A->Aggressiveness = 20;
         // The knee draw comes between the band draw and the foul checks: 18 + 3 = 21 is above 20.
         Draw(0, 100), UR(20, 18), NoFoul(), NoFoul();
       },
       acKneesOnGround},
      {"knees need UR(Aggressiveness) + 3 above 20",
       [&] {
         gnpOnly(), A->UsesKnees = true, A->Aggressiveness = 20;
         Draw(0, 100), UR(20, 17), NoFoul(), NoFoul();
       },
       acGnP},
      {"no knees from full mount",
       [&] {
         // From full mount the knee draw is skipped entirely, so none is scripted.
         gnpOnly(), A->UsesKnees = true, Engine.State.GroundPosition = 1;
         Draw(0, 100), NoFoul(), NoFoul();
       },
       acGnP},
      {"no knees from underneath",
       [&] {
         // Underneath, ground and pound becomes strikes from guard, and no knee draw is taken.
         gnpOnly(), A->UsesKnees = true, A->Aggressiveness = 20, Engine.State.TopFighter = 1;
         Draw(0, 100), NoFoul(), NoFoul();
       },
       acStrikesFromGuard},
      {"eye poke", [&] { gnpOnly(), Draw(0, 100), Foul(), NoFoul(); }, acEyePoke},
      {"a headbutt replaces the eye poke", [&] { gnpOnly(), Draw(0, 100), Foul(), Foul(); },
       acHeadbutt},
      {"headbutt alone", [&] { gnpOnly(), Draw(0, 100), NoFoul(), Foul(); }, acHeadbutt},
      {"ground and pound from the bottom strikes from guard",
       [&] {
         gnpOnly(), Engine.State.TopFighter = 1;
         Draw(0, 100), NoFoul(), NoFoul();
       },
       acStrikesFromGuard},
      {"on top by slot, not by name",
       [&] {
         // Giving the opponent the same name changes nothing, because the chooser goes by the
         // TopFighter slot.
         gnpOnly(), B->Name = A->Name, Engine.State.TopFighter = 1;
         Draw(0, 100), NoFoul(), NoFoul();
       },
       acStrikesFromGuard},
      {"elbows",
       [&] {
         gnpOnly(), elbowsAllowed();
         // The elbow roll comes after both foul checks; 9 passes and 10 fails.
         Draw(0, 100), NoFoul(), NoFoul(), Roll(9);
       },
       acGnPElbows},
      {"elbows need a roll below Aggressiveness",
       [&] {
         gnpOnly(), elbowsAllowed();
         Draw(0, 100), NoFoul(), NoFoul(), Roll(10);
       },
       acGnP},
      {"elbow rule of the main window's organization, not the bout's",
       [&] {
         // Only Engine.Organization decides elbows. Since Reset, the bout's organization is a
         // separate object, so setting the rule there has no effect.
         gnpOnly(), A->UsesElbows = true, Bout->Organization->ElbowsAllowed = true;
         Draw(0, 100), NoFoul(), NoFoul();
       },
       acGnP},
      {"no organization chosen: no elbows",
       [&] {
         // With Engine.Organization null, no elbow roll is drawn and the result is plain ground
         // and pound.
         gnpOnly(), elbowsAllowed(), Engine.Organization.reset();
         Draw(0, 100), NoFoul(), NoFoul();
       },
       acGnP},
      {"fancy submission",
       [&] {
         A->Strategy.GnP = 0, A->Strategy.Sub = 100, A->TechSubs = true, A->FancySubs = 1;
         // On the ground, the three fancy rolls come right after the band draw and before the foul
         // checks; standing, they come after the foul check.
         Draw(0, 100), Roll(1), Roll(1), Roll(1), NoFoul(), NoFoul();
       },
       acFancySubmission},
      {"heavy ground damage: stand up",
       [&] {
         // Ground damage above 125 in slot 0 adds a roll after the foul checks, and Roll(9) turns
         // the choice into a stand-up.
         gnpOnly(), Bout->Statistics[0].CurrentGroundDamage = 126;
         Draw(0, 100), NoFoul(), NoFoul(), Roll(9);
       },
       acStandUp},
      {"capitalize on a rocked opponent",
       [&] {
         gnpOnly(), B->Rocked = true, A->Aggressiveness = 12;
         Draw(0, 100), NoFoul(), NoFoul(), UR(12, 11);
       },
       acCapitalizeGround},
  };
  // Both fighters are put down inside the chooser, after Reset and arrange, so every case runs on
  // the ground.
  Run(cases, [&] {
    A->OnGround = B->OnGround = true;
    return Engine.GetGroundAction(*A, *B);
  });
}

TEST_F(ActionChoiceTest, StandingOverADownedOpponent) {
  auto strategy = [&] { A->Strategy.Takedowns = 40, A->Strategy.Kicking = 30; };
  // a = U(40) 21..40, b = U((30 + 20) div 2 = 25) 13..24
  auto soccerRules = [&] {
    Bout->Organization->SoccerKicksAllowed = true, A->UsesSoccerKicks = true;
  };
  auto stompRules = [&] { Bout->Organization->StompsAllowed = true, A->UsesStomps = true; };
  const std::vector<ChoiceCase> cases = {
      {"follow him down", [&] { strategy(), U(40, 25), U(25, 24), Roll(10); }, acMoveToGround},
      {"kick him", [&] { strategy(), U(40, 21), U(25, 21), Roll(10); }, acKickToGround},
      {"let him up", [&] { strategy(), U(40, 25), U(25, 24), Roll(11); }, acAllowToStand},
      {"soccer kicks",
       [&] {
         strategy(), soccerRules(), A->Aggressiveness = 20;
         // Once the kick is chosen, soccer kicks need both the rule and the style. UR(20, 19) + 2
         // = 21 passes, and UR(10, 8) is the soccer score.
         U(40, 21), U(25, 24), Roll(10), UR(20, 19), UR(10, 8);
       },
       acSoccerKicks},
      {"stomps",
       [&] {
         strategy(), stompRules(), A->Aggressiveness = 20;
         // The stomp draws pass at 18, where the soccer check would fail with 18 + 2 = 20.
         U(40, 21), U(25, 24), Roll(10), UR(20, 18), UR(10, 7);
       },
       acStomps},
      {"equal soccer and stomp scores keep the kick",
       [&] {
         strategy(), soccerRules(), stompRules(), A->Aggressiveness = 20;
         // Soccer draws come before stomp draws. Equal scores of 8 and 8 pick neither and keep the
         // kick.
         U(40, 21), U(25, 24), Roll(10), UR(20, 19), UR(10, 8), UR(20, 18), UR(10, 8);
       },
       acKickToGround},
      {"soccer kicks need UR(Aggressiveness) + 2 above 20",
       [&] {
         strategy(), soccerRules(), A->Aggressiveness = 20;
         // A failed soccer check draws no score, so the script ends at UR(20, 18).
         U(40, 21), U(25, 24), Roll(10), UR(20, 18);
       },
       acKickToGround},
      {"allowed but not his style",
       [&] {
         strategy(), soccerRules(), A->UsesSoccerKicks = false, A->Aggressiveness = 20;
         // Without the style, or without the rule, no extra draws are taken at all.
         U(40, 21), U(25, 24), Roll(10);
       },
       acKickToGround},
      {"his style but not allowed",
       [&] {
         strategy(), A->UsesStomps = true, A->Aggressiveness = 20;
         U(40, 21), U(25, 24), Roll(10);
       },
       acKickToGround},
      {"capitalize on a rocked opponent",
       [&] {
         strategy(), B->Rocked = true, A->Aggressiveness = 12;
         // The rocked-opponent draw comes after the Roll(10) that chose to follow him down.
         U(40, 25), U(25, 24), Roll(10), UR(12, 11);
       },
       acCapitalizeGround},
  };
  Run(cases, [&] {
    B->OnGround = true;
    return Engine.GetTopStandingAction(*A, *B);
  });
}

TEST_F(ActionChoiceTest, DownUnderAStandingOpponent) {
  // U(Kicking div 2) < U(StandUp) stands up, else kicks from the ground (ties too).
  struct Case {
    int kicking;
    int kicksResult;
    int standUpResult;
    int action;
  };
  // Kicking 30 gives the kick draw a range of 15, and results of 8 and 14 lose to 11 and 20.
  // Kicking 60 gives a range of 30, where 21 over 20, and the tie at 20, both kick.
  for (Case c : {Case{30, 8, 11, acStandUp}, Case{30, 14, 20, acStandUp},
                 Case{60, 21, 20, acGroundKicksToStand}, Case{60, 20, 20, acGroundKicksToStand}}) {
    SCOPED_TRACE(testing::Message() << c.kicking << " " << c.kicksResult << " " << c.standUpResult);
    A->Strategy.Kicking = c.kicking;
    // Integer division: a Kicking of 30 scripts a range of 15.
    U(c.kicking / 2, c.kicksResult);
    U(20, c.standUpResult);
    EXPECT_EQ(Engine.GetBottomAction(*A), c.action);
  }
}

// Each chooser takes three rolls in the order t, d, g. They are scripted twice with the same
// values, so both choosers see the same numbers and can be compared row by row.
TEST_F(ActionChoiceTest, ClinchStyleChoosers) {
  struct Case {
    const char* name;
    bool thai, dirty;
    int t, d, g;
    int strikeStyle;  // 1 Thai, 2 dirty boxing, 3 grappling
    int clinchStyle;  // 0 dirty, 1 Thai, 2 plain
  };
  const std::vector<Case> cases = {
      {"no styles, g highest", false, false, 10, 10, 6, 3, 2},
      {"no styles, t highest after halving", false, false, 20, 10, 9, 1, 1},
      {"dirty boxing", false, true, 20, 10, 14, 2, 2},
      {"dirty boxing in the strike style only", false, true, 20, 9, 1, 2, 1},
      {"Thai clinch", true, false, 10, 10, 6, 1, 1},
      {"all equal", true, false, 10, 20, 10, 3, 2},
      {"both styles", true, true, 10, 10, 6, 2, 2},
      {"dirty clinch", false, true, 10, 10, 6, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    A->ThaiClinch = c.thai;
    A->DirtyBoxing = c.dirty;
    Roll(c.t), Roll(c.d), Roll(c.g);
    EXPECT_EQ(Engine.GetClinchStrikeStyle(*A), c.strikeStyle);
    Roll(c.t), Roll(c.d), Roll(c.g);
    EXPECT_EQ(Engine.GetClinchStyle(*A), c.clinchStyle);
  }
}

TEST_F(ActionChoiceTest, ClinchTakedownStyle) {
  struct Case {
    bool wrestling, judo;
    int p, q;
    int style;
  };
  // Two rolls, p then q. Without styles, a tie gives 1 and p above q gives 2. With both styles, 12
  // over 8 gives 2 and the tie at 8 gives 1.
  for (Case c :
       {Case{false, false, 10, 10, 1}, Case{false, false, 11, 10, 2}, Case{true, false, 20, 10, 1},
        Case{false, true, 10, 20, 2}, Case{true, true, 12, 8, 2}, Case{true, true, 8, 8, 1}}) {
    SCOPED_TRACE(testing::Message() << c.wrestling << c.judo << " " << c.p << " " << c.q);
    A->WrestlingTD = c.wrestling;
    A->JudoTD = c.judo;
    Roll(c.p), Roll(c.q);
    EXPECT_EQ(Engine.GetClinchTakedownStyle(*A), c.style);
  }
}

TEST_F(ActionChoiceTest, SubmissionsAllowedAndWeightedByPosition) {
  struct Allowed {
    bool tech, easy;
    int top, position;
    bool allowed;
  };
  // TechSubs allows a submission even underneath, at position 4. EasySubs alone allows one only
  // with slot 0 on top, at positions 0 and 1. With neither flag, none is allowed.
  for (Allowed c : {Allowed{true, false, 1, 4, true}, Allowed{false, false, 0, 0, false},
                    Allowed{false, true, 0, 0, true}, Allowed{false, true, 0, 1, true},
                    Allowed{false, true, 0, 2, false}, Allowed{false, true, 1, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.tech << c.easy << " top " << c.top << " p " << c.position);
    A->TechSubs = c.tech;
    A->EasySubs = c.easy;
    Engine.State.TopFighter = c.top;
    Engine.State.GroundPosition = c.position;
    EXPECT_EQ(Engine.IsSubmissionAllowed(*A), c.allowed);
  }

  struct Weight {
    int sub, position, weight;
  };
  // The table implies factors of 1.15 at position 1, 0.9 at 2, 0.75 at 3 and 4, and 0.7 at 5,
  // while positions 0, -1 and 7 keep Sub. Thus 10 x 0.75 = 7.5 gives 8, and 30 x 0.75 = 22.5 gives
  // 22.
  for (Weight c : {Weight{20, 0, 20}, Weight{20, 1, 23}, Weight{20, 2, 18}, Weight{20, 3, 15},
                   Weight{20, 4, 15}, Weight{20, 5, 14}, Weight{20, -1, 20}, Weight{20, 7, 20},
                   Weight{10, 3, 8}, Weight{30, 3, 22},
                   // Exact halves of the decimal factors round to even: 57.5, 31.5, 80.5, 10.5.
                   Weight{50, 1, 58}, Weight{45, 5, 32}, Weight{70, 1, 80}, Weight{15, 5, 10}}) {
    SCOPED_TRACE(testing::Message() << c.sub << " at " << c.position);
    A->Strategy.Sub = c.sub;
    Engine.State.GroundPosition = c.position;
    EXPECT_EQ(Engine.GetSubmissionWeight(*A), c.weight);
  }
}

TEST_F(ActionChoiceTest, PunchesExchange) {
  // Threshold Round(Aggressiveness - Control / 2): 5 for the attacker, 9 for the defender.
  const std::vector<ChoiceCase> cases = {
      {"attacker down", [&] { A->OnGround = true; }, false},
      {"defender down", [&] { B->OnGround = true; }, false},
      {"in the clinch", [&] { Engine.State.InClinch = true; }, false},
      {"first roll 8 or more", [&] { Roll(8); }, false},
      {"the attacker wants it", [&] { Roll(7), Roll(4); }, true},
      {"the defender wants it", [&] { Roll(7), Roll(5), Roll(8); }, true},
      {"neither wants it", [&] { Roll(7), Roll(5), Roll(9); }, false},
      {"threshold rounds half to even",
       [&] {
         // Lifts the attacker's threshold from 5 to 6.5, which rounds to 6, so Roll(6) does not
         // want the exchange and the defender's 20 does not either.
         A->Modifiers[atAggressiveness] = 1.5;  // Round(6.5) = 6
         Roll(1), Roll(6), Roll(20);
       },
       false},
  };
  Run(cases, [&] {
    // Set in the chooser, after arrange, so every case runs against the defender threshold of 9.
    B->Aggressiveness = 14;
    Log.Clear();
    const bool result = Engine.CheckPunchesExchange(*A, *B);
    // Exactly one trace line, with nothing after its tag, in every case, including those that
    // return before any roll.
    EXPECT_EQ(Traces(), std::vector<std::string>{"[CheckPunchesExchange] "});
    return result ? 1 : 0;
  });
}

}  // namespace
}  // namespace zvk
