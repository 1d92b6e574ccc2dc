// The referee in the fight: fouls seen or missed and the points they cost, clinches broken,
// fighters stood up when they stall on the ground or stay down, and the rare restart in the
// centre of a ring. A higher break-clinch or stand-up tendency makes him
// step in less.
#include "ApplicationUtils.h"
#include "Bout.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "Numbers.h"
#include "Organization.h"
#include "RandomSource.h"
#include "Referee.h"

namespace zvk {

const TReferee& TFightEngine::BoutReferee() const {
  static const TReferee kDefault;
  return CurrentBout && CurrentBout->Referee ? *CurrentBout->Referee : kDefault;
}

const TOrganization& TFightEngine::BoutOrganization() const {
  static const TOrganization kDefault;
  return CurrentBout && CurrentBout->Organization ? *CurrentBout->Organization : kDefault;
}

void TFightEngine::StandBothFighters() {
  // Back on the feet is a position change, action as a fan sees it.
  if (Fighters[0]->OnGround || Fighters[1]->OnGround || State.InClinch) NoteAction();
  Fighters[0]->OnGround = false;
  Fighters[1]->OnGround = false;
  // Nobody is on the ground any more, so no ground position or hooks may linger for the next
  // takedown to build on.
  State.GroundPosition = -1;
  State.RearMountHooks = -1;
  State.InClinch = false;
}

int TFightEngine::GetFallenFighter() const {
  const bool down0 = Fighters[0]->OnGround;
  const bool down1 = Fighters[1]->OnGround;
  if (down0 && down1) return 2;
  if (down1) return 1;
  if (down0) return 0;
  return -1;
}

void TFightEngine::RefCheckFoul(TFighter& fouler, TFighter& fouled, const std::string& foul) {
  const TReferee& ref = BoutReferee();
  // Widened: both values come from files that may hold any int.
  if (Roll() > static_cast<long long>(ref.Professionalism) + fouler.DirtyFighting) {
    DisplayComment(fouler, fouled, RetrieveComment(AppUtils->RefNotAware));
    return;
  }
  DisplayCommentWithParams(fouler, fouled, {foul}, RetrieveComment(AppUtils->RefAware));
  // The die is cast before the rule is asked: a yellow-card organization still sees the draw.
  if (TApplicationUtils::DieRoll() <= ref.Strictness && !BoutOrganization().YellowCards)
    RefDeductPoint(fouler, fouled, foul);
  DisplayComment(fouler, fouled, RetrieveComment(AppUtils->RefGivesTimeToRecover));
  fouler.FoulPenalty = 0;
  fouled.FoulPenalty = 0;
  StandBothFighters();
}

void TFightEngine::RefDeductPoint(TFighter& fouler, TFighter& fouled, const std::string& foul) {
  fouler.AddPointDeduction(CurrentBout ? CurrentBout->Round : 0, 1);
  DisplayCommentWithParams(fouler, fouled, {foul}, RetrieveComment(AppUtils->RefDiscountsOnePoint));
}

void TFightEngine::RefBreakClinch(TFighter& actor, TFighter& opponent) {
  AddLogEntry("RefBreakClinch");
  if (State.FightFinished || !State.InClinch || actor.InitiativeStreak > 2) return;
  if (TApplicationUtils::UpperHalfRandom(10) > BoutReferee().BreakClinchTendency) {
    DisplayComment(actor, opponent, RetrieveComment(AppUtils->RefBreakClinch));
    State.InClinch = false;
    NoteAction();
  }
}

void TFightEngine::RefStandFighters(TFighter& actor, TFighter& defender) {
  AddLogEntry("RefStandFighters");
  if (State.FightFinished) return;
  const TReferee& ref = BoutReferee();
  const int fallen = GetFallenFighter();
  if (fallen == 2) {
    AddLogEntry("RefStandFighters", "2");
    if (static_cast<long long>(actor.GroundInactivity) + defender.GroundInactivity >
        ref.StandUpTendency) {
      // The referee's call is told where he makes it, before the fighters are on their feet.
      DisplayComment(actor, defender, RetrieveComment(AppUtils->RefStandUp));
      StandBothFighters();
      actor.GroundInactivity = 0;
      defender.GroundInactivity = 0;
    }
  } else if (fallen >= 0) {
    AddLogEntry("RefStandFighters", "1");
    const TFighter& down = *Fighters[static_cast<size_t>(fallen)];
    // A fighter down for one exchange only is left to get up himself, without a draw.
    if (down.DownTurns > 1 &&
        TApplicationUtils::DieRoll() + static_cast<long long>(ref.StandUpTendency) <
            down.DownTurns * 2.5) {
      DisplayComment(actor, defender, RetrieveComment(AppUtils->RefStandUpOneFighter));
      StandBothFighters();
      actor.GroundInactivity = 0;
      defender.GroundInactivity = 0;
      actor.DownTurns = 0;
      defender.DownTurns = 0;
    }
  }
}

void TFightEngine::RefRestartCentreRing(TFighter& defender, TFighter& actor) {
  if (LogLines) AddLogEntry("RefRestartCentreRing", defender.Name);
  // The draw is taken whenever both are down, in a cage too, so a bout draws the same numbers
  // whatever its organization's rules.
  if (GetFallenFighter() == 2 && Random(100) <= 1 && BoutOrganization().Ring &&
      !State.FightFinished) {
    defender.InitiativeStreak = 0;
    actor.InitiativeStreak = 0;
    defender.GroundInactivity = 0;
    actor.GroundInactivity = 0;
    DisplayComment(defender, actor, RetrieveComment(AppUtils->RefRestartCenter));
  }
}

}  // namespace zvk
