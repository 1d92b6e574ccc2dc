// The fight clock: one exchange per tick of Timer1, the end of a round by time, the speed table,
// Quick Sim and Stop.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "NamedLines.h"
#include "Numbers.h"

namespace zvk {

namespace {

constexpr std::array<int, 8> kSpeedTable = {20000, 12000, 7500, 3000, 1500, 500, 250, 100};

// "1st", "2nd", "3rd", "4th" ... "11th", "12th", "13th", "21st": the clock sentence says "in the
// 2nd round", not "in the 2 round".
std::string Ordinal(int n) {
  const int lastTwo = std::abs(n % 100);
  const int last = lastTwo % 10;
  const char* suffix = lastTwo >= 11 && lastTwo <= 13 ? "th"
                       : last == 1                    ? "st"
                       : last == 2                    ? "nd"
                       : last == 3                    ? "rd"
                                                      : "th";
  return IntToStr(n) + suffix;
}

// Strikes landed and takedowns made by both fighters so far: a change in an exchange is action.
int LandedAndTakenDown(const TBout& bout) {
  int n = 0;
  for (const TStatistic& st : bout.Statistics)
    n += st.PunchesLanded + st.KicksLanded + st.ClinchStrikesLanded + st.GroundStrikesLanded +
         st.TakedownSuccesses;
  return n;
}

}  // namespace

int TFightEngine::SimSpeedInterval(int position) {
  if (position < 0 || position >= static_cast<int>(kSpeedTable.size())) return 0;
  return kSpeedTable[static_cast<size_t>(position)];
}

std::string TFightEngine::RoundClockText() const {
  if (!CurrentBout) return std::string();
  const TBout& bout = *CurrentBout;
  std::string text = "Round " + IntToStr(bout.Round);
  if (bout.GetNoTimeLimits()) return text + ", " + FormatFightTime(bout.Seconds);
  // The exchange that ends a round may carry the clock past its length ("5:06" of a five-minute
  // round); the round clock shows at most the round's length, as a referee's clock would.
  const long long length = bout.RoundSeconds();
  const long long shown = std::min(static_cast<long long>(bout.Seconds), std::max(0LL, length));
  return text + " of " + IntToStr(bout.GetRounds()) + ", " +
         FormatFightTime(static_cast<int>(shown));
}

void TFightEngine::Timer1Timer() {
  AddLogEntry("Timer1Timer");
  FightController();
}

int TFightEngine::GetExchangeSeconds() {
  const int s = TApplicationUtils::UpperHalfRandom(15);
  return std::max(1, s - (Fighters[0]->InitiativeStreak + Fighters[1]->InitiativeStreak) / 2);
}

void TFightEngine::FightController() {
  // The tick owns what it works on: finishing the fight may hand over to a replay or the next
  // card bout, which replace the engine's bout and fighters before the tick returns. Every branch
  // that finishes or judges the fight returns at once after it.
  const std::shared_ptr<TBout> boutOwner = CurrentBout;
  const std::array<std::shared_ptr<TFighter>, 2> fighterOwners = Fighters;
  TBout& bout = *boutOwner;
  TFighter& f0 = *fighterOwners[0];
  TFighter& f1 = *fighterOwners[1];
  if (LogLines) AddLogEntry("FightController", IntToStr(bout.Seconds) + "\r\n");

  // A fight that finished in the previous tick ends before the clock moves, so the time on
  // record is that of the finishing exchange.
  if (State.FightFinished) {
    Timer1.Stop();
    FinishFight(State.WinnerSlot);
    return;
  }

  const int s = GetExchangeSeconds();
  bout.Seconds += s;

  if (bout.AtTheBell()) {
    // A fighter down when the last exchange ended lay there until the bell: those seconds are
    // ground time too, though no exchange is played in them.
    const long long toBell = std::max(0LL, bout.RoundSeconds() - (bout.Seconds - s));
    for (int slot = 0; slot < 2; ++slot)
      if (Fighters[slot]->OnGround) bout.AddGroundTime(slot, static_cast<int>(toBell));
    State.RoundOver = true;
    if (bout.Round < bout.GetRounds()) {
      FinishRound();
      return;
    }
    State.FightFinished = true;
    State.ResultMethod = MiscLine(mlDecision);
    State.FinishKind = fkDecision;
    State.ResultDetail = MiscLine(mlDecision);
    FinishRound();
    JudgeFight(3);
    if (State.WinnerSlot == -1 && bout.Tournament)
      TournamentTieExtraRound();
    else
      FinishFight(State.WinnerSlot);
    return;
  }

  for (int slot = 0; slot < 2; ++slot)
    if (Fighters[slot]->OnGround) bout.AddGroundTime(slot, s);

  const bool wasInClinch = State.InClinch;
  const std::array<bool, 2> wasDown = {f0.OnGround, f1.OnGround};
  const std::array<double, 2> healthBefore = {f0.Health, f1.Health};
  const int landedBefore = LandedAndTakenDown(bout);
  const int positionBefore = PositionKey();

  if (AppUtils->LineBreaksInPBP) WriteText("\r");
  if (AppUtils->OldTimeAppearance) {
    WriteText("**" + FormatFightTime(bout.Seconds));
  } else if (bout.Seconds % 5 == 0) {
    std::string clock = "The clock says ";
    clock.reserve(40);
    clock += FormatFightTime(bout.Seconds);
    clock += " in the ";
    clock += Ordinal(bout.Round);
    clock += " round";
    DisplayComment(f0, f1, clock);
  }

  const int a0 = GetFighterAction(f0, f1);
  const int a1 = GetFighterAction(f1, f0);

  int actorSlot;
  if (f0.Rocked != f1.Rocked)
    actorSlot = f0.Rocked ? 1 : 0;
  else if (f0.OnGround || f1.OnGround)
    actorSlot = GetGroundInitiative(f0, f1);
  else
    actorSlot = GetStandUpInitiative(f0, f1);
  actorSlot = actorSlot == 1 ? 1 : 0;
  TFighter& actor = *Fighters[static_cast<size_t>(actorSlot)];
  TFighter& defender = *Fighters[static_cast<size_t>(1 - actorSlot)];
  int action = actorSlot == 1 ? a1 : a0;

  bout.Statistics[static_cast<size_t>(actorSlot)].Initiatives += 1;
  View.PanelsChanged(epInitiatives);
  MakePositionComment(actor, defender);
  MakeColorComments(actor, defender);

  if (CheckPunchesExchange(actor, defender)) action = acPunchesExchange;
  TellMovementComment(action);
  // Before the action, for the getting-up comment after it.
  const bool actorWasDown = actor.OnGround;
  const bool defenderWasDown = defender.OnGround;

  if (LogLines) AddLogEntry("FightController", "Action: " + IntToStr(action));
  RunAction(action, actor, defender);

  // A fighter dropped while the other stands, or a fighter rocked: the fight has come alive.
  if ((!actorWasDown && actor.OnGround && !defender.OnGround) ||
      (!defenderWasDown && defender.OnGround && !actor.OnGround) || actor.Rocked || defender.Rocked)
    NoteThrill();
  if (!State.FightFinished) {
    RefStandFighters(actor, defender);
    ActAvoidClinch(actor, defender);
    MakeStaggeredComment(actor, defender);
    MakeStandUpComment(actor, defender, !actorWasDown, !defenderWasDown);
  }

  ProcessStaminaLoss(actor, true);
  ProcessStaminaLoss(defender, false);
  RecoverFromRocked(actor);
  RecoverFromRocked(defender);

  if (wasInClinch && !State.InClinch) {
    bout.Statistics[0].CurrentClinchDamage = 0;
    bout.Statistics[1].CurrentClinchDamage = 0;
  }
  for (int slot = 0; slot < 2; ++slot)
    if (wasDown[static_cast<size_t>(slot)] && !Fighters[static_cast<size_t>(slot)]->OnGround)
      bout.Statistics[static_cast<size_t>(slot)].CurrentGroundDamage = 0;

  if (actor.OnGround) {
    actor.DownTurns += 1;
  } else {
    actor.GroundInactivity = 0;
    actor.DownTurns = 0;
  }
  if (defender.OnGround) {
    // Both down: one more than the actor, as the rule writes it. Down under a standing actor
    // the count goes on from the defender's own: taken from the actor's (0 when he stands) it
    // would stay at 1 however long the fighter lay there, and the referee, who stands up a
    // fighter only after more than one exchange down, would leave him to be kicked for a
    // whole round.
    defender.DownTurns = actor.OnGround ? actor.DownTurns + 1 : defender.DownTurns + 1;
  } else {
    defender.GroundInactivity = 0;
    defender.DownTurns = 0;
  }

  UpdateMoral(actor, defender);
  if (!State.FightFinished) {
    ProcessTowelThrow(defender, actor);
    RefRestartCentreRing(defender, actor);
  }
  // Any blow that hurt or landed, a punches exchange, a takedown or a change of position: the
  // fight is not slow as a fan sees it.
  bool lively = action == acPunchesExchange || LandedAndTakenDown(bout) != landedBefore ||
                PositionKey() != positionBefore;
  for (size_t slot = 0; slot < 2; ++slot)
    if (fighterOwners[slot]->Health < healthBefore[slot]) lively = true;
  if (lively) NoteAction();

  View.PanelsChanged(epHPandStamina | epInjuryImage | epStatistics | epPerformance | epMoral);
}

void TFightEngine::FinishRound() {
  Timer1.Stop();
  EnableStrategyControls();
  DisplayComment(*Fighters[0], *Fighters[1], RetrieveComment(AppUtils->EndRound));
  MakeEndRoundComment();
  WriteText("\r\n");
  if (!State.FightFinished) BetweenRoundsComments();
  if (AppUtils->QuickSim && !State.FightFinished) btPlayClick();
}

void TFightEngine::EnableStrategyControls() {
  const bool enabled = !Timer1.Enabled();
  View.SetControlEnabled(TEngineControl::tsStrategy1, enabled);
  View.SetControlEnabled(TEngineControl::tsStrategy2, enabled);
  View.SetControlEnabled(TEngineControl::cbQUickSim, enabled);
}

void TFightEngine::tbSimSpeedChange(int position) {
  const int interval = SimSpeedInterval(position);
  if (interval > 0) Timer1.SetInterval(interval);
  AppUtils->SimSpeed = position;
}

void TFightEngine::cbQUickSimClick(bool checked) {
  AppUtils->QuickSim = checked;
  View.SetControlEnabled(TEngineControl::tbSimSpeed, !checked);
  Timer1.SetInterval(checked ? QuickSimInterval : QuickSimOffInterval);
}

void TFightEngine::btPauseClick() {
  Timer1.Stop();
  EnableStrategyControls();
}

}  // namespace zvk
