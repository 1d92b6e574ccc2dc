// Submissions: the attempt, the tap-out test, the locked hold fought over turn by turn inside
// one exchange, the referee's stoppage of a hold and the slam that breaks it. The hold's move
// record is kept apart from a slam's, so a failed slam never lends the hold its texts, bonus or
// positions.
#include "ApplicationUtils.h"
#include "Bout.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "NamedLines.h"
#include "Numbers.h"
#include "RandomSource.h"
#include "Referee.h"

namespace zvk {

namespace {

using U = TApplicationUtils;

constexpr std::array<int, 4> kSubAttackExtras = {atStrength, atAgility, atGroundGame, atSubDef};
constexpr std::array<int, 4> kSubDefenceExtras = {atStrength, atAgility, atSubmissions,
                                                  atGroundGame};
constexpr std::array<int, 4> kSlamExtras = {atStrength, atAgility, atConditioning,
                                            atClinchGrappling};
constexpr std::array<int, 4> kSlamDefenceExtras = {atStrength, atAgility, atDodging,
                                                   atClinchGrappling};
// The hold is let go at this turn whatever the scores.
constexpr int kLastLockTurn = 10;

}  // namespace

double TFightEngine::GetSubmissionBonus() const {
  switch (State.GroundPosition) {
    case 0:  // rear mount: each hook is worth three
      return HookCount() * 3;
    case 1:
      return 3;
    case 2:
      return 1;
    case 5:
      return -3;
    default:  // half and open guard, and no position
      return 0;
  }
}

bool TFightEngine::CheckSubmission(TFighter& attacker, TFighter& defender, int bonus,
                                   double force) {
  AddLogEntry("CheckSubmission");
  const double e = bonus + SafeQuotient(force, AppUtils->SubChance());
  double f = U::UpperHalfRandomReal(defender.Stamina / 10 + defender.Moral);
  f = (f + defender.EffectiveSubDef()) / 1.5 - GetPainLevel(defender);
  if (e <= f) return false;
  // The force's draw first.
  const int drive = U::UpperHalfRandomReal(e);
  if (drive <= U::UpperHalfRandomReal(f) * 1.5) return false;
  (void)attacker;
  CheckSubOfTheNight(force);
  return true;
}

bool TFightEngine::CheckLockSubmission(TFighter& trapped, TFighter& attacker, int turn) {
  // Only the fighter on top can lift the other off the mat, never out of a leg lock.
  if (!IsOnTop(trapped) || trapped.EffectiveStrength() <= static_cast<long long>(turn) + 14 ||
      !trapped.OnGround || !attacker.OnGround || State.MoveLocation > 14)
    return false;
  return Roll() < ApplyTiredness(trapped, trapped.EffectiveStrength() - GetPainLevel(trapped));
}

bool TFightEngine::CheckRefSubStoppage(int turn) {
  if (LogLines) AddLogEntry("CheckRefSubStoppage", IntToStr(turn));
  return turn > 12LL - BoutReferee().SubmissionAwareness && Roll() < 9;
}

void TFightEngine::ActSubmission(TFighter& attacker, TFighter& defender) {
  AttemptSubmission(attacker, defender, false);
}

void TFightEngine::ActFancySubmission(TFighter& attacker, TFighter& defender) {
  AttemptSubmission(attacker, defender, true);
}

const TStrings* TFightEngine::SubmissionList(const TFighter& attacker, bool fancy) const {
  const TApplicationUtils& u = *AppUtils;
  // With no ground position nobody is on top of anybody: both stand (a counter may start a
  // submission there), and the hold is a standing one whoever's slot is the top slot.
  if (State.GroundPosition == -1) return fancy ? &u.FancyStandingSub1 : &u.StandingSub1;
  if (IsOnTop(attacker)) {
    switch (State.GroundPosition) {
      case 0:
        return &u.RearSub1;
      case 1:
        return fancy ? &u.FancyFullMountSub1 : &u.FullMountSub1;
      case 2:
      case 3:
        return fancy ? &u.FancySideMountSub1 : &u.SideMountSub1;
      case 4:
        return &u.OpenGuardSub1;
      default:
        return nullptr;
    }
  }
  switch (State.GroundPosition) {
    case 3:
    case 4:
    case 5:
      return fancy ? &u.FancyClosedGuardSub1 : &u.ClosedGuardSub1;
    default:
      return nullptr;
  }
}

void TFightEngine::AttemptSubmission(TFighter& attacker, TFighter& defender, bool fancy) {
  if (LogLines) AddLogEntry(fancy ? "ActFancySubmission" : "ActSubmission", attacker.Name);
  const TStrings* list = SubmissionList(attacker, fancy);
  if (!list) {
    // From the wrong side of a mount or a closed guard the fighter works on his position.
    ActPositioning(attacker, defender);
    return;
  }
  SelectMove(*list);
  DisplayComment(attacker, defender, GetMoveAttempt());
  NoteAction();
  State.MoveLocation = GetMoveLocation();
  const int slot = GetFighterIndex(attacker);
  CurrentBout->AddStrikes(slot, skSubmissions, 1, 0);

  double s = ExchangeScore(attacker, attacker.AttackRating() + GetSubmissionBonus(),
                           attacker.EffectiveSubmissions(), kSubAttackExtras, true);
  if (!fancy) s -= 9;
  const double t = ExchangeScore(defender, defender.DefenseRating(), defender.EffectiveSubDef(),
                                 kSubDefenceExtras, true);

  if (t >= s) {
    DisplayComment(attacker, defender, GetMoveFailure());
    if (fancy) attacker.Statistic.FancyBonus = 5;
    if (attacker.OnGround) attacker.GroundInactivity += 1;
    ExchangeFailure(attacker, defender);
    return;
  }

  const double damage = attacker.DamageRating() * (s - t);
  DamageFighter(attacker, defender, damage);
  if (fancy) attacker.Statistic.FancyBonus = 20;
  if (attacker.OnGround) attacker.GroundInactivity = 0;
  attacker.AddRoundScoreInt(CurrentBout->Round, 5, true);
  State.MoveLocation = GetMoveLocation();
  const std::string hold = State.CurrentMove;
  State.slamLanded_ = false;
  if (CheckSubmission(attacker, defender, GetMoveSubmissionBonus(), damage)) {
    DisplayComment(attacker, defender, GetMoveSuccess());
    FinishBySubmission(attacker, GetMoveFinish());
  } else {
    ActLockSubmission(attacker, defender);
  }
  // Where the landed hold leaves them, finished or not; a slam that broke the hold has already
  // put them where it left them.
  if (!State.slamLanded_) {
    State.CurrentMove = hold;
    ProcessAfterMovePosition(attacker, defender, GetMoveFailurePosition());
  }
  CurrentBout->AddStrikes(slot, skSubmissions, 0, 1);
}

void TFightEngine::FinishBySubmission(const TFighter& winner, const std::string& detail) {
  State.FightFinished = true;
  State.ResultMethod = MiscLine(mlSubmission);
  State.FinishKind = fkSubmission;
  State.ResultDetail = detail;
  State.WinnerSlot = GetFighterIndex(winner);
}

void TFightEngine::ActLockSubmission(TFighter& attacker, TFighter& defender) {
  if (LogLines) AddLogEntry("ActLockSubmission", attacker.Name);
  State.MoveName = GetMoveFinish();
  const std::string escape = GetMoveFailure();
  // The hold's record and location, put back after a slam that fails.
  const std::string hold = State.CurrentMove;
  const int holdLocation = State.MoveLocation;
  const std::string holdSide = State.MoveSide;
  const std::string holdLocationName = State.MoveLocationName;
  State.slamLanded_ = false;
  NoteThrill();
  State.HoldLocked = true;
  State.holdLinesInSecond_ = 0;
  int i = 0;
  bool running = true;
  while (running && !State.FightFinished) {
    // Each turn after the first is told one second on.
    if (i > 0) {
      AdvanceHoldClock();
      State.holdLinesInSecond_ = 0;
    }
    if (LogLines) AddLogEntry("ActLockSubmission", IntToStr(i));
    const double s = ExchangeScore(attacker, attacker.AttackRating(),
                                   attacker.EffectiveSubmissions(), kSubAttackExtras, true);
    // Each turn the caught fighter gains 2 and his Control: drawn after his SubDef.
    double base = defender.DefenseRating();
    base += U::UpperHalfRandomReal(defender.EffectiveSubDef());
    base += 2 * i;
    const double t =
        ExchangeScore(defender, base, defender.EffectiveControl() / 2, kSubDefenceExtras, true);

    // A tie keeps the hold.
    if (t > s || i >= kLastLockTurn) {
      DisplayComment(attacker, defender, escape);
      break;
    }
    const double damage = attacker.DamageRating() * (s - t + i);
    DamageFighter(attacker, defender, damage);
    const int r = CheckInjury(attacker, defender, damage);
    if (r != 0) ProcessInjury(attacker, defender, r);
    if (!State.FightFinished &&
        CheckSubmission(attacker, defender, GetMoveSubmissionBonus(), damage)) {
      DisplayComment(attacker, defender, GetMoveSuccess());
      FinishBySubmission(attacker, State.MoveName);
      break;
    }
    if (State.FightFinished) break;
    // The referee looks at the turn before it is counted; the slam's test sees it counted.
    if (CheckRefSubStoppage(i)) {
      DisplayComment(attacker, defender, RetrieveComment(AppUtils->SubRefStoppage));
      FinishBySubmission(attacker, State.MoveName);
      break;
    }
    DisplayComment(attacker, defender, RetrieveComment(AppUtils->LockingSubmission));
    i += 1;
    if (CheckLockSubmission(defender, attacker, i)) {
      State.slamLanded_ = ActSlamOutSubmission(defender, attacker);
      running = !State.slamLanded_;
      if (running) {
        State.CurrentMove = hold;
        State.MoveLocation = holdLocation;
        State.MoveSide = holdSide;
        State.MoveLocationName = holdLocationName;
      }
    }
  }
  State.HoldLocked = false;
}

void TFightEngine::HoldClockLine() {
  if (++State.holdLinesInSecond_ <= kHoldLinesPerSecond) return;
  AdvanceHoldClock();
  State.holdLinesInSecond_ = 1;
}

void TFightEngine::AdvanceHoldClock() {
  if (!CurrentBout) return;
  TBout& bout = *CurrentBout;
  // A hold may run to the bell, and there the clock stands: the next tick ends the round, and a
  // finish on the bell is timed at the round's end (FinishFight), as its lines are.
  if (bout.AtTheBell()) return;
  bout.Seconds += 1;
  for (int slot = 0; slot < 2; ++slot)
    if (Fighters[static_cast<size_t>(slot)]->OnGround) bout.AddGroundTime(slot, 1);
}

bool TFightEngine::ActSlamOutSubmission(TFighter& trapped, TFighter& holder) {
  if (LogLines) AddLogEntry("ActSlamOutSubmission", trapped.Name);
  const int level = GetAttackLevel(trapped, holder,
                                   (trapped.EffectiveStrength() + trapped.EffectiveTakedowns()) / 2,
                                   holder.EffectiveTDDef());
  SelectMove(AppUtils->SlamOut);
  const std::string holdName = State.MoveName;
  DisplayComment(trapped, holder, GetMoveAttempt());
  State.MoveLocation = GetMoveLocation();
  const int slot = GetFighterIndex(trapped);
  CurrentBout->AddStrikes(slot, skTakedowns, GetMoveStrikesThrown(), 0);

  const double s = ExchangeScore(trapped, trapped.AttackRating(), trapped.EffectiveStrength(),
                                 kSlamExtras, true) /
                   1.25;
  const double t = ExchangeScore(holder, holder.DefenseRating(), holder.EffectiveSubmissions(),
                                 kSlamDefenceExtras, true);

  bool landed = false;
  if (t >= s) {
    DisplayComment(trapped, holder, GetMoveFailure());
  } else {
    landed = true;
    DisplayComment(trapped, holder, GetMoveSuccess());
    const double damage = trapped.DamageRating() * (s - t) * level / 2;
    DamageFighter(trapped, holder, damage);
    trapped.AddRoundScoreInt(CurrentBout->Round, 5, true);
    if (CheckKO(trapped, holder, damage)) ProcessKO(trapped, holder);
    ProcessAfterMovePosition(trapped, holder, GetMoveSuccessPosition());
    int r = CheckInjury(trapped, holder, damage);
    if (r != 0) ProcessInjury(trapped, holder, r);
    r = CheckCut(trapped, holder, damage);
    if (r != 0) ProcessCut(trapped, holder, r);
    CurrentBout->AddStrikes(slot, skTakedowns, 0, GetMoveStrikesLanded());
  }
  State.MoveName = holdName;
  return landed;
}

}  // namespace zvk
