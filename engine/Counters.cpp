// Counter-attacks: whether the defender answers a failed move, which of the move's two counter
// kinds he picks by his strategy, and the action that kind runs with the roles reversed.
#include "ApplicationUtils.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "RandomSource.h"

namespace zvk {

namespace {

using U = TApplicationUtils;

// The strategy percentage that weighs a counter kind; nullptr for a kind outside the table.
const int* CounterPercentage(const TStrategy& st, int kind) {
  switch (kind) {
    case 1:
      return &st.Punching;
    case 2:
      return &st.Kicking;
    case 3:
      return &st.Clinching;
    case 4:
    case 12:
    case 14:
      return &st.Takedowns;
    case 5:
    case 6:
    case 7:
    case 9:
      return &st.Sub;
    case 8:
    case 13:
      return &st.GnP;
    case 10:
      return &st.Positioning;
    case 11:
    case 15:
      return &st.StandUp;
    default:
      return nullptr;
  }
}

}  // namespace

bool TFightEngine::CheckCounterAttack(TFighter& attacker, TFighter& defender) {
  if (GetMoveCounter1() == 0 && GetMoveCounter2() == 0) return false;
  double sa = U::UpperHalfRandomReal(attacker.EffectiveControl());
  sa -= U::UpperHalfRandomReal(attacker.EffectiveAggressiveness());
  sa += U::DieRoll();
  double inner = U::UpperHalfRandomReal(defender.EffectiveAggressiveness());
  inner += U::UpperHalfRandomReal(defender.EffectiveControl() / 2);
  const double sd = U::UpperHalfRandomReal(inner / 2);
  return sd > sa;
}

int TFightEngine::GetStrategyWeight(const TFighter& fighter, int kind) {
  const int* p = CounterPercentage(fighter.Strategy, kind);
  return p ? U::UpperHalfRandom(*p) : 0;
}

void TFightEngine::DoCounterAttack(TFighter& counterer, TFighter& target) {
  AddLogEntry("DoCounterAttack");
  const int kind1 = GetMoveCounter1();
  const int kind2 = GetMoveCounter2();
  const int w1 = GetStrategyWeight(counterer, kind1);
  const int w2 = GetStrategyWeight(counterer, kind2);
  const int kind = w2 >= w1 ? kind2 : kind1;
  const std::string line = RetrieveComment(AppUtils->Counter);
  if (!line.empty()) DisplayComment(counterer, target, line);

  TFighter& c = counterer;
  TFighter& t = target;
  switch (kind) {
    case 1:
      RunAction(acPunch, c, t);
      break;
    case 2:
      RunAction(acKick, c, t);
      break;
    case 3:
      if (!State.InClinch) {
        RunAction(acClinch, c, t);
        break;
      }
      switch (const int code = GetClinchAction(c, t)) {
        case acDirtyBoxingPunch:
        case acThaiPunch:
        case acClinchTakedown:
        case acBreakClinch:
        case acThaiKnee:
          RunAction(code, c, t);
          break;
        default:
          ActPunchClinch(c, t, -1);
          break;
      }
      break;
    case 4:
      RunAction(acTakedown, c, t);
      break;
    case 5:
    case 6:
    case 7:
    case 9:
      RunAction(acSubmission, c, t);
      break;
    case 8:
      RunAction(IsOnTop(c) ? acGnP : acStrikesFromGuard, c, t);
      break;
    case 10:
      RunAction(acPositioning, c, t);
      break;
    case 11:
      RunAction(acKickToGround, c, t);
      break;
    case 12:
      RunAction(acGroundKicksToStand, c, t);
      break;
    case 13:
      RunAction(acStrikesFromGuard, c, t);
      break;
    case 14:
      RunAction(acMoveToGround, c, t);
      break;
    case 15:
      RunAction(acStandUp, c, t);
      break;
    default:  // no action of that kind
      break;
  }
  // The counter is over whatever came of it: a landed counter must not spare the next failed
  // move its own counter.
  State.CounterAttacking = false;
}

}  // namespace zvk
