// Knockouts, the rocked state and stoppages: whether a landed blow knocks the defender out,
// rocks him or lets the referee stop the fight, how each ending is recorded, and the towel from
// the corner of a fighter in trouble.
#include "ApplicationUtils.h"
#include "Bout.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "NamedLines.h"
#include "Numbers.h"
#include "Referee.h"

namespace zvk {

namespace {

using U = TApplicationUtils;

}  // namespace

bool TFightEngine::CheckKO(TFighter& attacker, TFighter& defender, double damage) {
  // A fight already ended in this action (a doctor stoppage, a submission) keeps its ending.
  if (State.FightFinished) return false;
  const double e = GetUpsetFactor(attacker, defender, damage);
  const double f = e / AppUtils->KOChance();
  const double g = (U::UpperHalfRandomReal(defender.Health / 5) + defender.EffectiveKORes()) / 1.1;
  if (f > g) {
    const int h = U::UpperHalfRandomReal(f);
    const int k = U::UpperHalfRandomReal(g);
    if (h > k) {
      State.FinishKind = fkKnockout;
      State.knockoutScore_ = e;
      return true;
    }
  } else if (f * 1.5 > g) {
    defender.Modifiers[atKORes] -= 1;
    defender.Rocked = true;
  }
  const bool stopped = CheckRefTKOStoppage(attacker, defender);
  State.FinishKind = fkRefereeStoppage;
  return stopped;
}

bool TFightEngine::CheckRefTKOStoppage(TFighter& attacker, TFighter& defender) {
  if (!defender.Rocked || attacker.InitiativeStreak < 3 || defender.Health >= 30) return false;
  return U::BellRandom(9) < BoutReferee().TKOAwareness;
}

void TFightEngine::ProcessKO(TFighter& attacker, TFighter& defender,
                             const std::string& finishName) {
  if (LogLines) AddLogEntry("ProcessKO", IntToStr(State.MoveLocation));
  if (State.FightFinished) return;
  const std::string blow = finishName.empty() ? GetMoveFinish() : finishName;
  if (State.FinishKind != fkKnockout) {
    State.ResultMethod = MiscLine(mlRefereeStoppage);
    State.FinishKind = fkRefereeStoppage;
    State.ResultDetail = blow;
    DisplayComment(attacker, defender, RetrieveComment(AppUtils->TKORefStoppage));
    State.FightFinished = true;
    State.WinnerSlot = GetFighterIndex(attacker);
    return;
  }
  // A knockout blow to the body, an arm or a leg leaves the defender standing but rocked.
  if (State.MoveLocation > 8) {
    defender.Rocked = true;
    return;
  }
  State.ResultMethod = MiscLine(mlKnockout);
  // The finishing blow names the result, even when an earlier ending (an extra round) left a
  // detail behind.
  State.ResultDetail = blow;
  DisplayComment(attacker, defender,
                 RetrieveComment(defender.OnGround ? AppUtils->GroundKO : AppUtils->StandingKO));
  State.FightFinished = true;
  State.WinnerSlot = GetFighterIndex(attacker);
  // Only a blow that ended the fight competes for the knockout of the night.
  CheckKOOfTheNight(State.knockoutScore_);
}

bool TFightEngine::CheckTowelThrow(const TFighter& fighter, const TFighter& other) {
  AddLogEntry("CheckTowelThrow");
  if (fighter.Health > 5 || other.Stamina >= 5) return false;
  return Roll() < RoundHalfEven(fighter.EffectiveAggressiveness()) &&
         Roll() < RoundHalfEven(fighter.Moral);
}

void TFightEngine::ProcessTowelThrow(TFighter& fighter, TFighter& other) {
  if (LogLines) AddLogEntry("ProcessTowelThrow", fighter.Name);
  if (!CheckTowelThrow(fighter, other)) return;
  DisplayComment(fighter, other, RetrieveComment(AppUtils->TowelThrow));
  State.FightFinished = true;
  State.ResultMethod = MiscLine(mlTowel);
  State.ResultDetail = MiscLine(mlTowel);
  State.FinishKind = fkSubmission;
  State.WinnerSlot = GetFighterIndex(other);
}

}  // namespace zvk
