// Exchange actions: the dispatch of an action code, the common course of an exchange (level,
// move, attempt, contest, then failure with its counter or success with its damage, position and
// finish checks) that every row of the action table runs, and the actions of another shape
// (breaking the clinch, standing up, lay and pray, positioning).
#include "ApplicationUtils.h"
#include "Bout.h"
#include "ExchangeRows.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "Numbers.h"
#include "RandomSource.h"

namespace zvk {

namespace {

using U = TApplicationUtils;

using TActionMethod = void (TFightEngine::*)(TFighter&, TFighter&);

struct TOwnShapeAction {
  int code;
  TActionMethod method;
};

}  // namespace

void TFightEngine::RunAction(int action, TFighter& actor, TFighter& defender) {
  // The actions whose course is their own, by code; every other code that has a row in the action
  // table runs the common course of that row.
  static constexpr TOwnShapeAction kOwnShape[] = {
      {acBreakClinch, &TFightEngine::ActBreakClinch},
      {acPositioning, &TFightEngine::ActPositioning},
      {acSubmission, &TFightEngine::ActSubmission},
      {acStandUp, &TFightEngine::ActStandUp},
      {acLnP, &TFightEngine::ActLnP},
      {acRest, &TFightEngine::ActRest},
      {acRestInClinch, &TFightEngine::ActRestInClinch},
      {acNoAction, &TFightEngine::ActNoAction},
      {acAllowToStand, &TFightEngine::ActAllowToStand},
      {acPunchesExchange, &TFightEngine::ActPunchesExchange},
      {acFancySubmission, &TFightEngine::ActFancySubmission},
  };
  for (const TOwnShapeAction& a : kOwnShape)
    if (a.code == action) {
      (this->*a.method)(actor, defender);
      return;
    }
  if (const TExchangeRow* row = FindExchangeRow(action)) RunExchange(*row, actor, defender);
}

void TFightEngine::ActPunch(TFighter& attacker, TFighter& defender) {
  RunExchange(*FindExchangeRow(acPunch), attacker, defender);
}

void TFightEngine::ActPunchClinch(TFighter& attacker, TFighter& defender, int style) {
  if (style == -1) style = GetClinchStrikeStyle(attacker);
  RunExchange(PunchClinchRow(style), attacker, defender);
}

void TFightEngine::ActKickClinch(TFighter& attacker, TFighter& defender, int style) {
  if (style == -1) style = GetClinchStrikeStyle(attacker);
  RunExchange(KickClinchRow(style), attacker, defender);
}

double TFightEngine::ExchangeScore(TFighter& fighter, double base, double main,
                                   const std::array<int, 4>& extras, bool tiredness) {
  double s = base + U::UpperHalfRandomReal(main);
  const int extra = extras[static_cast<size_t>(Random(4))];
  s += U::UpperHalfRandomReal(fighter.Effective(static_cast<TAttribute>(extra)) / 2);
  s += U::DieRoll();
  if (!tiredness) return s;
  return ApplyTiredness(fighter, s) - GetPainLevel(fighter);
}

bool TFightEngine::ExchangeFailure(TFighter& attacker, TFighter& defender) {
  if (State.CounterAttacking) {
    State.CounterAttacking = false;
    ProcessAfterMovePosition(attacker, defender, GetMoveFailurePosition());
    return false;
  }
  State.CounterAttacking = CheckCounterAttack(attacker, defender);
  if (State.CounterAttacking) {
    DoCounterAttack(defender, attacker);
    return false;
  }
  ProcessAfterMovePosition(attacker, defender, GetMoveFailurePosition());
  return true;
}

const TStrings& TFightEngine::ExchangeMoveList(const TExchangeRow& row, TFighter& attacker,
                                               int level) {
  const TApplicationUtils& u = *AppUtils;
  switch (row.choice) {
    case mcKneesOnGround:
      if (State.GroundPosition == gpSideMount &&
          U::UpperHalfRandomReal(attacker.EffectiveAggressiveness()) >= 12)
        return u.KneesOnGroundHead;
      return u.KneesOnGroundSide;
    case mcPoke:
      return attacker.OnGround ? u.GroundEyePoke : u.StandingEyePoke;
    case mcClinchTakedown:
      return GetClinchTakedownStyle(attacker) == 1 ? u.JudoTD1 : u.WrestlingTD1;
    case mcClinch:
      switch (GetClinchStyle(attacker)) {
        case 0:
          return u.DirtyClinch;
        case 1:
          return u.ThaiClinch;
        default:
          return u.Clinch;
      }
    case mcGroundPosition: {
      const bool top = IsOnTop(attacker);
      switch (State.GroundPosition) {
        case 0:
          switch (HookCount()) {
            case 0:
              return top ? u.InRearMountMoves : u.DefInRearMountMoves;
            case 1:
              return top ? u.InRearMountOneHookMoves : u.DefInRearMountOneHookMoves;
            default:
              return top ? u.InRearMountTwoHooksMoves : u.DefInRearMountTwoHooksMoves;
          }
        case 1:
          return top ? u.InFullMountMoves : u.DefInFullMountMoves;
        case 2:
          return top ? u.InSideMountMoves : u.DefInSideMountMoves;
        case 3:
          return top ? u.InHalfGuardMoves : u.DefInHalfGuardMoves;
        case 4:
          return top ? u.InOpenGuardMoves : u.DefInOpenGuardMoves;
        default:
          return top ? u.InClosedGuardMoves : u.DefInClosedGuardMoves;
      }
    }
    case mcStrikesFromGuard:
    case mcByLevel:
      break;
  }
  const int index = level < 1 ? 0 : (level > 3 ? 2 : level - 1);
  return u.*row.lists[static_cast<size_t>(index)];
}

const TStrings& TFightEngine::ExchangeToldList(const TExchangeRow& row, const TFighter& attacker,
                                               int level, const TStrings& moves) {
  // The fighter whose back is taken strikes behind him, not up at a face above him: the same
  // blows, told from there.
  if (row.choice == mcStrikesFromGuard && State.GroundPosition == 0 && !IsOnTop(attacker))
    return level <= 1 ? AppUtils->StrikesFromBackTaken1 : AppUtils->StrikesFromBackTaken2;
  return moves;
}

void TFightEngine::RunExchange(const TExchangeRow& row, TFighter& attacker, TFighter& defender,
                               bool traced) {
  TFighter& a = attacker;
  TFighter& b = defender;
  if (!traced && LogLines) AddLogEntry(row.trace, a.Name);

  int level = 1;
  if (row.levelAttack.first != kNoValue)
    level = GetAttackLevel(a, b, TableValue(a, row.levelAttack), TableValue(b, row.levelDefence));
  const TStrings& moves = ExchangeMoveList(row, a, level);
  SelectMove(moves, ExchangeToldList(row, a, level, moves));
  DisplayComment(a, b, GetMoveAttempt());
  if (row.damage.deals) State.MoveLocation = GetMoveLocation();
  const int slot = GetFighterIndex(a);
  if (row.strikeKind >= 0 && CurrentBout)
    CurrentBout->AddStrikes(slot, row.strikeKind, GetMoveStrikesThrown(), 0);
  if (row.defenderInactiveFirst) b.GroundInactivity += 1;

  double bonus = 0;
  switch (row.bonus) {
    case sbPlus3:
      bonus = 3;
      break;
    case sbGroundStrike:
      bonus = GetGroundStrikeBonus();
      break;
    case sbMinusLevel:
      bonus = -level;
      break;
    case sbNone:
      break;
  }
  const double s = ExchangeScore(a, a.AttackRating() + bonus, TableValue(a, row.attack.main),
                                 row.attack.extras, row.tiredness);
  const double t = ExchangeScore(b, b.DefenseRating(), TableValue(b, row.defence.main),
                                 row.defence.extras, row.tiredness);

  // The defender wins ties.
  if (t >= s) {
    if (row.failureInactivity == fiBeforeText) a.GroundInactivity += 1;
    DisplayComment(a, b, GetMoveFailure());
    if (row.fancyOnFailure != 0) a.Statistic.FancyBonus = row.fancyOnFailure;
    if (row.failureInactivity == fiAfterText) a.GroundInactivity += 1;
    // Only an ordinary failure (neither countered nor itself a counter) lets the referee
    // separate a clinch.
    if (ExchangeFailure(a, b) && row.refereeBreaksOnFailure) RefBreakClinch(a, b);
    return;
  }

  DisplayComment(a, b, GetMoveSuccess());
  double damage = 0;
  if (row.damage.deals) {
    if (row.damage.fixed > 0) {
      damage = row.damage.fixed;
    } else {
      damage = (a.DamageRating() + row.damage.ratingAdd) * (s - t) * level;
      // Multiplied, then divided: 0.6 of a damage is the nearest value to it, so its halves
      // round as they should.
      if (row.damage.num != row.damage.den) damage = damage * row.damage.num / row.damage.den;
      damage += row.damage.add;
    }
  }
  const int round = CurrentBout ? CurrentBout->Round : 0;
  for (TExchangeStep step : row.success) {
    switch (step) {
      case esEnd:
        return;
      case esDamage:
        DamageFighter(a, b, damage);
        break;
      case esPosition:
        ProcessAfterMovePosition(a, b, GetMoveSuccessPosition());
        break;
      case esKO:
        if (CheckKO(a, b, damage)) ProcessKO(a, b);
        break;
      case esInjury:
        if (const int r = CheckInjury(a, b, damage); r != 0) ProcessInjury(a, b, r);
        break;
      case esCut:
        if (const int r = CheckCut(a, b, damage); r != 0) ProcessCut(a, b, r);
        break;
      case esStats:
        if (row.strikeKind >= 0 && CurrentBout)
          CurrentBout->AddStrikes(
              slot, row.strikeKind, 0,
              row.landedCountsThrown ? GetMoveStrikesThrown() : GetMoveStrikesLanded());
        break;
      case esGroundActive:
        a.GroundInactivity = 0;
        break;
      case esGroundInactive:
        a.GroundInactivity += 1;
        break;
      case esFancyBonus:
        a.Statistic.FancyBonus = row.fancyOnSuccess;
        break;
      case esDownTurns:
        a.DownTurns = 3;
        break;
      case esRoundPoints:
        a.AddRoundScoreInt(round, 5, true);
        break;
      case esRoundPoint:
        a.AddRoundScoreInt(round, 1, true);
        break;
      case esFoulPenalty:
        b.FoulPenalty += RoundHalfEven(damage / 20);
        break;
      case esReferee:
        RefCheckFoul(a, b, MiscLine(row.foulMiscLine));
        break;
    }
  }
}

void TFightEngine::ActBreakClinch(TFighter& attacker, TFighter& defender) {
  TFighter& a = attacker;  // wants out
  TFighter& b = defender;  // holds
  if (LogLines) AddLogEntry("ActBreakClinch", a.Name);
  SelectMove(AppUtils->BreakClinch);
  DisplayComment(a, b, GetMoveAttempt());
  const double s =
      ExchangeScore(a, a.DefenseRating(), a.ClinchAverage(),
                    {atStrength, atAgility, atClinchGrappling, atClinchStriking}, true);
  const double t =
      ExchangeScore(b, b.AttackRating(), b.ClinchAverage(),
                    {atStrength, atAgility, atClinchGrappling, atAggressiveness}, true);
  if (t >= s) {
    DisplayComment(a, b, GetMoveFailure());
    ExchangeFailure(a, b);
    return;
  }
  DisplayComment(a, b, GetMoveSuccess());
  ProcessAfterMovePosition(a, b, GetMoveSuccessPosition());
}

void TFightEngine::ActStandUp(TFighter& attacker, TFighter& defender) {
  TFighter& a = attacker;  // down, getting up
  TFighter& b = defender;
  if (LogLines) AddLogEntry("ActStandUp", a.Name);
  // The fighter on top who stands out of the position, or follows the man underneath up, is not
  // told as getting up from under anybody: the top's words, the same move.
  SelectMove(AppUtils->StandUp, IsOnTop(a) ? AppUtils->StandUpFromTop : AppUtils->StandUp);
  DisplayComment(a, b, GetMoveAttempt());
  // Two main terms on the getting-up side: its agility and half its control.
  double base = a.DefenseRating();
  base += U::UpperHalfRandomReal(a.EffectiveAgility());
  const double s = ExchangeScore(a, base, a.EffectiveControl() / 2,
                                 {atStrength, atGroundGame, atDodging, atClinchGrappling}, true);
  const double t = ExchangeScore(b, b.AttackRating(), b.EffectiveAggressiveness(),
                                 {atStrength, atAgility, atKicks, atGroundGame}, true);
  if (t >= s) {
    DisplayComment(a, b, GetMoveFailure());
    b.GroundInactivity += 1;
    return;
  }
  DisplayComment(a, b, GetMoveSuccess());
  ProcessAfterMovePosition(a, b, pcAttackerUp);
  if (Roll() < ApplyTiredness(b, b.EffectiveAgility()) && !a.OnGround && b.OnGround)
    ActStandUp(b, a);
}

void TFightEngine::ActLnP(TFighter& attacker, TFighter& defender) {
  TFighter& a = attacker;  // on top, holding the position
  TFighter& b = defender;
  if (LogLines) AddLogEntry("ActLnP", a.Name);
  // The fighter underneath stalls with holds of his own (LnP.txt pins and smothers from the
  // top): the words of underneath, the same move.
  SelectMove(AppUtils->LnP, IsOnTop(a) ? AppUtils->LnP : AppUtils->LnPFromBottom);
  // No attempt text: lay and pray shows only its outcome. The attacker's score ends on a roll
  // rather than the die.
  double s = a.AttackRating() + U::UpperHalfRandomReal(a.EffectiveGroundGame());
  s += U::UpperHalfRandomReal(a.EffectiveControl() / 2);
  static constexpr std::array<int, 4> kExtras = {atStrength, atAgility, atSubDef, atSubmissions};
  s += U::UpperHalfRandomReal(
      a.Effective(static_cast<TAttribute>(kExtras[static_cast<size_t>(Random(4))])) / 2);
  s += Roll();
  s = ApplyTiredness(a, s) - GetPainLevel(a);
  const double t = ExchangeScore(b, b.DefenseRating(), b.EffectiveGroundGame(),
                                 {atStrength, atSubDef, atAggressiveness, atSubmissions}, true);
  if (t >= s) {
    DisplayComment(a, b, GetMoveFailure());
    ExchangeFailure(a, b);
    return;
  }
  DisplayComment(a, b, GetMoveSuccess());
  a.GroundInactivity += 2;
  a.AddStamina(2);
  ProcessAfterMovePosition(a, b, GetMoveSuccessPosition());
}

void TFightEngine::ActPositioning(TFighter& attacker, TFighter& defender) {
  if (LogLines) AddLogEntry("ActPositioning", attacker.Name + " " + IntToStr(State.GroundPosition));
  // Without a ground position there is no list to draw from: the action does nothing at all,
  // rather than repeat the texts of whatever move came before.
  if (State.GroundPosition < 0 || State.GroundPosition > 5) return;
  RunExchange(PositioningRow(), attacker, defender, true);
}

}  // namespace zvk
