// Action choice: what each fighter would do in the coming exchange, drawn against his strategy
// and then overridden by attributes, styles, fouls, fatigue and the opponent's state. Conditions
// made of several rolls draw left to right and stop at the first that decides them.
#include "ApplicationUtils.h"
#include "Bout.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "Numbers.h"
#include "Organization.h"
#include "RandomSource.h"

namespace zvk {

namespace {

using U = TApplicationUtils;

}  // namespace

// GetGroundAction uses this to offer the top fighter's options.
bool TFightEngine::IsOnTop(const TFighter& fighter) const {
  // By slot, not by name: two fighters of the same name must not both count as on top.
  return GetFighterIndex(fighter) == State.TopFighter;
}

// Agility, then the move's skill, then the fancy level: each roll is taken only when the one
// before it passed.
bool TFightEngine::FancyMoveRolls(const TFighter& actor, double skill, int fancyLevel) const {
  // Doubled wide: the level comes from the fighter file, which may hold any int.
  return Roll() < actor.EffectiveAgility() && Roll() < skill && Roll() < 2LL * fancyLevel;
}

// Reads the clinch damage kept for the fighter's slot in the current bout, and gives 0 when there
// is no bout or GetFighterIndex gives a negative slot.
double TFightEngine::SlotClinchDamage(const TFighter& fighter) const {
  const int slot = GetFighterIndex(fighter);
  return CurrentBout && slot >= 0 ? CurrentBout->Statistics[slot].CurrentClinchDamage : 0.0;
}

double TFightEngine::SlotGroundDamage(const TFighter& fighter) const {
  const int slot = GetFighterIndex(fighter);
  return CurrentBout && slot >= 0 ? CurrentBout->Statistics[slot].CurrentGroundDamage : 0.0;
}

// A first draw decides whether the actor acts at all: with aggressiveness 9 and an initiative
// streak of 2, a draw of 11 or more gives no action. That gate applies only while both stand
// apart. On the ground or in the clinch the fighter always acts. The position tests then run in
// order, with both fighters down checked before either one alone.
int TFightEngine::GetFighterAction(TFighter& actor, TFighter& opponent) {
  const int r = Random(18);
  if (r >= actor.EffectiveAggressiveness() + actor.InitiativeStreak && !State.InClinch &&
      !actor.OnGround && !opponent.OnGround)
    return acNoAction;
  if (actor.OnGround && opponent.OnGround) {
    if (LogLines) AddLogEntry("GetFighterAction", "1");
    return GetGroundAction(actor, opponent);
  }
  if (opponent.OnGround) {
    if (LogLines) AddLogEntry("GetFighterAction", "2");
    return GetTopStandingAction(actor, opponent);
  }
  if (actor.OnGround) {
    if (LogLines) AddLogEntry("GetFighterAction", "3");
    return GetBottomAction(actor);
  }
  if (State.InClinch) {
    if (LogLines) AddLogEntry("GetFighterAction", "4");
    return GetClinchAction(actor, opponent);
  }
  if (LogLines) AddLogEntry("GetFighterAction", "5");
  return GetStandingAction(actor, opponent);
}

// The draw r falls into cumulative shares. With Punching 40, Kicking 30 and Clinching 10, r up to
// 40 punches, 41 to 70 kicks, 71 to 80 clinches and anything above stays a takedown. Later
// overrides replace earlier ones.
int TFightEngine::GetStandingAction(TFighter& actor, TFighter& opponent) {
  const TStrategy& st = actor.Strategy;
  const int r = Random(100) + 1;
  int action = acTakedown;
  // Partial sums wide: a fighter file may hold any ints whose group still totals 100.
  const long long punching = st.Punching;
  const long long kicking = punching + st.Kicking;
  if (r <= punching)
    action = acPunch;
  else if (r <= kicking)
    action = acKick;
  else if (r <= kicking + st.Clinching)
    action = acClinch;

  // After a foul the action is no longer a punch or kick, so only the submission branch below can
  // still replace it.
  if (actor.FoulCheck()) action = acEyePoke;

  // The chain tries at most one fancy kind. The slam is tried only when FancySubs is 0 or less and
  // neither fancy strike branch matched.
  if (actor.FancyPunches > 0 && action == acPunch) {
    if (FancyMoveRolls(actor, actor.EffectivePunches(), actor.FancyPunches)) action = acFancyPunch;
  } else if (actor.FancyKicks > 0 && action == acKick) {
    if (FancyMoveRolls(actor, actor.EffectiveKicks(), actor.FancyKicks)) action = acFancyKick;
  } else if (actor.FancySubs > 0) {
    if (FancyMoveRolls(actor, actor.EffectiveSubmissions(), actor.FancySubs))
      action = acFancySubmission;
  } else if (action == acTakedown && actor.EffectiveStrength() > 15 && Roll() < 2) {
    action = acSlam;
  }

  // Resting standing also needs a current bout more than 100 seconds old, which the clinch version
  // does not.
  if (Random(100) < 40 && Roll() > actor.EffectiveControl() && Roll() * 5 > actor.Stamina &&
      CurrentBout && CurrentBout->Seconds > 100)
    action = acRest;

  // Checked last, capitalizing on a rocked opponent overrides every earlier choice, fouls and rest
  // included.
  if (opponent.Rocked && U::UpperHalfRandomReal(actor.EffectiveAggressiveness()) > 10)
    action = acCapitalizeStanding;
  return action;
}

// The same cumulative draw runs over CPunching, CKnees and AvoidClinch, and anything above them is
// a clinch takedown. The punch and knee shares are resolved further by the helpers below.
int TFightEngine::GetClinchAction(TFighter& actor, TFighter& opponent) {
  const TStrategy& st = actor.Strategy;
  const int r = Random(100) + 1;
  int action;
  // Partial sums wide, as in GetStandingAction.
  const long long punching = st.CPunching;
  const long long knees = punching + st.CKnees;
  if (r <= punching)
    action = GetClinchPunchAction(actor);
  else if (r <= knees)
    action = GetClinchKneeAction(actor);
  else if (r <= knees + st.AvoidClinch)
    action = acBreakClinch;
  else
    action = acClinchTakedown;

  // A fighter who has only just entered the clinch works in it before he breaks away.
  if (actor.ClinchExchanges > 0 && actor.ClinchExchanges < 3 && action == acBreakClinch)
    action = acDirtyBoxingPunch;
  // The count rises after the break check. A break drawn on the first clinch exchange (count 0)
  // stands, while on the second or third (counts 1 and 2) it becomes a dirty boxing punch.
  ++actor.ClinchExchanges;

  if (actor.FoulCheck()) action = acGroinKick;

  if (action == acClinchTakedown && actor.PullsGuard &&
      Roll() < (actor.EffectiveAgility() + actor.EffectiveTakedowns()) / 6)
    action = acPullGuard;

  // With toughness 8 the fighter may break once his clinch damage exceeds 100, if the control roll
  // passes.
  if (SlotClinchDamage(actor) > actor.EffectiveToughness() * 12.5 &&
      Roll() < actor.EffectiveControl())
    action = acBreakClinch;

  if (Random(100) < 40 && Roll() > actor.EffectiveControl() && Roll() * 5 > actor.Stamina)
    action = acRestInClinch;

  // The style mapping runs last, so it also converts the forced dirty boxing punch and the Thai
  // punch from GetClinchKneeAction.
  if (action == acThaiPunch && !actor.ThaiClinch)
    action = acGrapplingPunch;
  else if (action == acThaiKnee && !actor.ThaiClinch)
    action = acGrapplingKnee;
  else if (action == acDirtyBoxingPunch && !actor.DirtyBoxing)
    action = acGrapplingPunch;
  return action;
}

// Uses the standing Kicking and Punching shares. Kicking 30 against Punching 40 needs more than 50
// to knee, so before the rolls it gives a dirty boxing punch.
int TFightEngine::GetClinchPunchAction(TFighter& fighter) {
  // Added as reals: a strategy value from a file may be the largest int.
  const double kicking = Roll() + static_cast<double>(fighter.Strategy.Kicking);
  const double punching = Roll() + static_cast<double>(fighter.Strategy.Punching);
  return kicking > punching * 1.25 ? acGrapplingKnee : acDirtyBoxingPunch;
}

// The factor sits on the kicking side here: 30 × 1.25 = 37.5 against 40 gives a Thai punch unless
// the rolls tip it.
int TFightEngine::GetClinchKneeAction(TFighter& fighter) {
  // Added as reals: a strategy value from a file may be the largest int.
  const double kicking = Roll() + static_cast<double>(fighter.Strategy.Kicking);
  const double punching = Roll() + static_cast<double>(fighter.Strategy.Punching);
  return kicking * 1.25 > punching ? acThaiKnee : acThaiPunch;
}

int TFightEngine::GetGroundAction(TFighter& actor, TFighter& opponent) {
  const TStrategy& st = actor.Strategy;
  const int p = State.GroundPosition;
  const bool onTop = IsOnTop(actor);

  const int r = Random(100) + 1;
  // Partial sums wide, as in GetStandingAction.
  const long long a = st.GnP;
  const long long s = IsSubmissionAllowed(actor) ? a + GetSubmissionWeight(actor) : 0;
  long long pos = onTop && (p == gpRearMount || p == gpFullMount) ? 0 : s + st.Positioning;
  long long l = pos + st.LnP;
  long long su = 0;
  // Stand-up gets its own share only in half or open guard, or on top in side mount, while
  // DownTurns is at most 0. Otherwise its share joins positioning. With s = 50, Positioning 20,
  // LnP 15 and StandUp 10, a bottom fighter in half guard stands up on 86 to 95, while in closed
  // guard positioning reaches 80, LnP reaches 95 and there is no stand-up.
  if ((p == gpHalfGuard || p == gpOpenGuard || (onTop && (p == gpSideMount || p == gpOpenGuard))) &&
      actor.DownTurns <= 0) {
    su = l + st.StandUp;
  } else {
    pos += st.StandUp;
    l = pos + st.LnP;
  }

  int action = acPositioning;
  if (r <= a)
    action = acGnP;
  else if (r <= s)
    action = acSubmission;
  else if (r <= pos)
    action = acPositioning;
  else if (r <= l)
    action = acLnP;
  else if (su > 0 && r <= su)
    action = acStandUp;

  if (actor.FancySubs > 0 && action == acSubmission &&
      FancyMoveRolls(actor, actor.EffectiveSubmissions(), actor.FancySubs))
    action = acFancySubmission;

  if (action == acGnP && onTop && (p == gpSideMount || p == gpHalfGuard) && actor.UsesKnees &&
      U::UpperHalfRandomReal(actor.EffectiveAggressiveness()) + 3 > 20)
    action = acKneesOnGround;

  // Two separate foul checks: when both fire, the headbutt wins.
  if (actor.FoulCheck()) action = acEyePoke;
  if (actor.FoulCheck()) action = acHeadbutt;

  // This runs before the elbow check, so only the top fighter's GnP can become elbows.
  if (!onTop && action == acGnP) action = acStrikesFromGuard;

  // Elbows follow the engine's Organization, while GetTopStandingAction reads the current bout's
  // organization.
  if (action == acGnP && actor.UsesElbows && Organization && Organization->ElbowsAllowed &&
      Roll() < actor.EffectiveAggressiveness())
    action = acGnPElbows;

  // Uses the same 12.5 × toughness threshold as the clinch, on the slot's ground damage.
  if (SlotGroundDamage(actor) > actor.EffectiveToughness() * 12.5 &&
      Roll() < actor.EffectiveControl())
    action = acStandUp;

  if (opponent.Rocked && U::UpperHalfRandomReal(actor.EffectiveAggressiveness()) > 10)
    action = acCapitalizeGround;
  return action;
}

int TFightEngine::GetTopStandingAction(TFighter& actor, TFighter& opponent) {
  const TStrategy& st = actor.Strategy;
  // The kick side averages Kicking and StandUp in a wide sum (30 and 10 give 20). Ties go to
  // kicking.
  const int a = U::UpperHalfRandom(st.Takedowns);
  const int b = U::UpperHalfRandom(static_cast<int>((0LL + st.Kicking + st.StandUp) / 2));
  int action = b < a ? acMoveToGround : acKickToGround;

  if (Roll() > actor.EffectiveAggressiveness()) action = acAllowToStand;

  // Soccer kicks and stomps are each drawn only when the rules allow them and the fighter uses
  // them. The larger draw wins, and equal draws (both 0 included) keep the plain kick.
  if (action == acKickToGround) {
    const TOrganization* rules = CurrentBout ? CurrentBout->Organization.get() : nullptr;
    double soccer = 0;
    if (rules && rules->SoccerKicksAllowed && actor.UsesSoccerKicks &&
        U::UpperHalfRandomReal(actor.EffectiveAggressiveness()) + 2 > 20)
      soccer = U::UpperHalfRandomReal(actor.EffectiveKicks());
    double stomps = 0;
    if (rules && rules->StompsAllowed && actor.UsesStomps &&
        U::UpperHalfRandomReal(actor.EffectiveAggressiveness()) + 3 > 20)
      stomps = U::UpperHalfRandomReal(actor.EffectiveKicks());
    if (stomps < soccer)
      action = acSoccerKicks;
    else if (soccer < stomps)
      action = acStomps;
  }

  if (opponent.Rocked && U::UpperHalfRandomReal(actor.EffectiveAggressiveness()) > 10)
    action = acCapitalizeGround;
  return action;
}

int TFightEngine::GetBottomAction(TFighter& actor) {
  // Kicking is halved by integer division. Ties give ground kicks.
  const int kicks = U::UpperHalfRandom(actor.Strategy.Kicking / 2);
  const int standUp = U::UpperHalfRandom(actor.Strategy.StandUp);
  return kicks < standUp ? acStandUp : acGroundKicksToStand;
}

// TechSubs allows submissions anywhere. EasySubs allows them only to the top fighter in rear or
// full mount.
bool TFightEngine::IsSubmissionAllowed(TFighter& fighter) {
  if (fighter.TechSubs) return true;
  if (!fighter.EasySubs) return false;
  return GetFighterIndex(fighter) == State.TopFighter &&
         (State.GroundPosition == gpRearMount || State.GroundPosition == gpFullMount);
}

int TFightEngine::GetSubmissionWeight(TFighter& fighter) {
  // The factor in hundredths: 1.15 and 0.7 are not exact in binary, and their products with a
  // share ending in 50 must round as the exact halves they are.
  long long hundredths = 100;
  switch (State.GroundPosition) {
    case gpFullMount:
      hundredths = 115;
      break;
    case gpSideMount:
      hundredths = 90;
      break;
    case gpHalfGuard:
    case gpOpenGuard:
      hundredths = 75;
      break;
    case gpClosedGuard:
      hundredths = 70;
      break;
    default:  // rear mount and anything else
      break;
  }
  // Sub 50 in full mount gives 5750 / 100 = 57.5, which rounds to 58. Sub 30 in half guard gives
  // 22.5, which rounds to 22. The long long factor keeps the product wide.
  return RoundHalfEven(static_cast<double>(fighter.Strategy.Sub * hundredths) / 100);
}

// Returns 1 when t is strictly largest, 2 when d is, and otherwise 3, ties for the top included.
// DirtyBoxing scales d up by 1.5 here, while GetClinchStyle only halves it.
int TFightEngine::GetClinchStrikeStyle(TFighter& fighter) {
  double t = Roll();
  double d = Roll();
  const double g = Roll();
  if (!fighter.ThaiClinch) t *= 0.5;
  d *= fighter.DirtyBoxing ? 1.5 : 0.5;
  if (g > t && g > d) return 3;
  if (d > t && d > g) return 2;
  if (t > d && t > g) return 1;
  return 3;
}

// Returns 1 for t and 0 for d when either is strictly largest, and 2 otherwise.
int TFightEngine::GetClinchStyle(TFighter& fighter) {
  double t = Roll();
  double d = Roll();
  const double g = Roll();
  if (!fighter.ThaiClinch) t *= 0.5;
  if (!fighter.DirtyBoxing) d *= 0.5;
  if (g > t && g > d) return 2;
  if (d > t && d > g) return 0;
  if (t > d && t > g) return 1;
  return 2;
}

int TFightEngine::GetClinchTakedownStyle(TFighter& fighter) {
  double p = Roll();
  double q = Roll();
  // Quartering a roll makes the other side likelier to win: WrestlingTD favours 1 and JudoTD
  // favours 2. Ties give 1.
  if (fighter.WrestlingTD) p *= 0.25;
  if (fighter.JudoTD) q *= 0.25;
  return p > q ? 2 : 1;
}

bool TFightEngine::CheckPunchesExchange(TFighter& actor, TFighter& defender) {
  if (LogLines) AddLogEntry("CheckPunchesExchange");
  // Only fighters standing apart can trade punches, and a first roll must fall under 8.
  if (actor.OnGround || defender.OnGround || State.InClinch || Roll() >= 8) return false;
  // Aggressiveness 12 with control 6 gives a threshold of 12 − 3 = 9. The defender's own test is
  // tried only when the actor's fails.
  if (Roll() < RoundHalfEven(actor.EffectiveAggressiveness() - actor.EffectiveControl() / 2))
    return true;
  return Roll() <
         RoundHalfEven(defender.EffectiveAggressiveness() - defender.EffectiveControl() / 2);
}

}  // namespace zvk
