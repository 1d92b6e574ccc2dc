// Bringing a bout to its first exchange: PrepareFight, rounds, recovery, Play and the lookups.
#include "ApplicationUtils.h"
#include "Bout.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "NamedLines.h"
#include "Numbers.h"
#include "Organization.h"
#include "StrategyShares.h"

namespace zvk {

namespace {

// The state a fight leaves on a fighter object, cleared so that a fighter's next bout (a pool
// fighter fights again and again in one session) starts from the same footing as his first:
// the pre-fight adjustments are added to modifiers, so stale ones would pile up.
void ResetFightState(TFighter& f, bool keepsCondition) {
  // A fighter who carries his condition keeps what his injuries and cuts took from his
  // modifiers, and sheds what the last set-up added, which this set-up adds afresh.
  if (keepsCondition) {
    for (size_t i = 0; i < f.Modifiers.size(); ++i)
      f.Modifiers[i] -= f.PreFightModifiers[i];
  } else {
    f.Modifiers.fill(0.0);
  }
  f.PreFightModifiers.fill(0.0);
  // The moral parts of the last fight (its performance above all) say nothing of this one.
  f.Moral = 0;
  f.FearManagement = 0;
  f.FightPerformance = 0;
  f.WinningStreak = 0;
  f.PainAndTiredness = 0;
  f.ResetRoundScores();
  f.PointDeductions.fill(0);
  f.Rocked = false;
  f.FoulPenalty = 0;
  f.GroundInactivity = 0;
  f.DownTurns = 0;
  f.GroundExchanges = 0;
  f.ClinchExchanges = 0;
  // The fancy bonus counts in this fight's score only.
  f.Statistic.FancyBonus = 0;
  if (keepsCondition) return;
  f.CutLevel = 0;
  f.HeadInjury = 0;
  f.LeftArmInjury = 0;
  f.RightArmInjury = 0;
  f.ChestInjury = 0;
  f.BackInjury = 0;
  f.LeftLegInjury = 0;
  f.RightLegInjury = 0;
  f.InjuryTexts.clear();
}

// The state a bout starts from: fighters apart and standing, no move drawn, nothing finished.
// The latest fight's method, finish kind and winner stay until this fight's finish sets them.
TBoutState NextBoutState(TBoutState&& last) {
  TBoutState next;
  next.ResultMethod = std::move(last.ResultMethod);
  next.FinishKind = last.FinishKind;
  next.WinnerSlot = last.WinnerSlot;
  return next;
}

}  // namespace

void TFightEngine::PrepareFight() {
  if (LogLines)
    AddLogEntry("PrepareFight", (Fighters[0] ? Fighters[0]->Name : std::string()) + " vs " +
                                    (Fighters[1] ? Fighters[1]->Name : std::string()));
  if (AppUtils && AppUtils->MemoryManagement) View.TrimWorkingSet();
  ClearPBP();
  State = NextBoutState(std::move(State));
  if (!CurrentBout) CurrentBout = std::make_shared<TBout>();
  TBout& bout = *CurrentBout;
  bout.RatingFloored = false;
  bout.Seconds = 0;
  bout.Round = 1;
  bout.PBPLines.clear();
  bout.Statistics = {};
  bout.ResultText = "N/A";
  bout.ResultType = "N/A";
  bout.EventName = CardMode && CurrentCard ? CurrentCard->Name : "Unknown";
  Fighters[0] = bout.Fighter1;
  Fighters[1] = bout.Fighter2;
  // A bout always carries two fighters from TBout::Init; a caller that emptied a corner gets a
  // blank fighter rather than a crash.
  for (auto& f : Fighters)
    if (!f) f = std::make_shared<TFighter>();
  TFighter& f0 = *Fighters[0];
  TFighter& f1 = *Fighters[1];

  const std::array<bool, 2> keeps = KeepsCondition;
  KeepsCondition = {};
  ResetFightState(f0, keeps[0]);
  ResetFightState(f1, keeps[1]);

  for (TFighter* f : {&f0, &f1}) {
    f->OnGround = false;
    f->ResetRound(1);
    f->InitiativeStreak = 0;
  }
  const bool training = AppUtils && AppUtils->TrainingStatus;
  for (int slot = 0; slot < 2; ++slot) {
    TFighter& f = *Fighters[slot];
    double shown;
    if (training) {
      shown = f.ComputePreparation();
    } else {
      f.Preparation = 100;
      shown = f.GetPreparation();
    }
    // The pools follow the preparation just set, in both branches, unless the card carries
    // the fighter's condition over from his earlier bout.
    if (!keeps[slot]) f.ComputePools();
    State.PreparationText[slot] = FormatFloat("0.##", shown) + " %";
  }
  View.PanelsChanged(epPreparation);
  // After the pools are filled: the pain and tiredness that go into the moral are the condition
  // the fighter enters this bout with, not the one he left his previous bout in.
  ApplyPreFightModifiers(f0, f1);

  if (bout.TitleBout) {
    MakeTitleFightComment(f0, f1);
    const TOrganization* org = bout.Organization.get();
    if (org && f0.WeightClass >= 0 && static_cast<size_t>(f0.WeightClass) < org->Champions.size())
      bout.TitleHolder = org->Champions[static_cast<size_t>(f0.WeightClass)];
    else
      bout.TitleHolder.clear();
  }
  MakePreviousFightsComment(f0, f1);
  MakeOddsComment(f0, f1);
  MakeStreakComment(f0, f1);
  MakeStreakComment(f1, f0);
  DisplayComment(f0, f1, MiscLine(mlIntroduction));

  View.PanelsChanged(epGeneralStrategy0 | epGeneralStrategy1 | epStatistics | epInjuryImage |
                     epHPandStamina | epMoral | epPerformance);
  View.SetControlEnabled(TEngineControl::btPlay, true);
}

void TFightEngine::PrepareFight(std::shared_ptr<TBout> bout) {
  // A new fight: the replays of the one before do not go on with it.
  EndReplays();
  CurrentBout = std::move(bout);
  PrepareFight();
}

void TFightEngine::SelectOrganization(std::shared_ptr<TOrganization> organization) {
  Organization = organization ? std::move(organization) : std::make_shared<TOrganization>();
}

void TFightEngine::SetConflictResolver(TConflictResolver ask) {
  AskConflict = std::move(ask);
}

void TFightEngine::PrepareRound() {
  TBout& bout = *CurrentBout;
  bout.Seconds = 0;
  bout.Round = bout.Round + 1;
  State.RoundOver = false;
  State.crowdLinesOfRound_.clear();
  // The fighters come out of their corners standing apart: no clinch, no ground position and no
  // hooks carry over from the round before (a ground hold read from a stale position was locked
  // on fighters who had just stood up).
  State.InClinch = false;
  State.GroundPosition = -1;
  State.RearMountHooks = -1;
  for (auto& f : Fighters) {
    f->ResetRound(bout.Round);
    f->OnGround = false;
    f->InitiativeStreak = 0;
    f->FoulPenalty = 0;
  }
}

void TFightEngine::RecoverBetweenRounds(TFighter& fighter) {
  // The operands of a sum are evaluated in no fixed order, so each draw is taken on its own line
  // to keep the conditioning draw before the moral one.
  const int conditioning = TApplicationUtils::UpperHalfRandomReal(fighter.EffectiveConditioning());
  fighter.AddStamina(conditioning + TApplicationUtils::UpperHalfRandomReal(fighter.Moral) / 2.0);
  const int toughness = TApplicationUtils::UpperHalfRandomReal(fighter.EffectiveToughness());
  fighter.AddHealth(toughness + TApplicationUtils::UpperHalfRandomReal(fighter.Moral) / 2.0);
}

void TFightEngine::RestoreFighter(TFighter& fighter) {
  fighter.Stamina = fighter.EffectiveConditioning() * 5;
  fighter.AddHealth(fighter.EffectiveToughness() * 2.5);
  for (int* level :
       {&fighter.CutLevel, &fighter.HeadInjury, &fighter.LeftArmInjury, &fighter.RightArmInjury,
        &fighter.ChestInjury, &fighter.BackInjury, &fighter.LeftLegInjury, &fighter.RightLegInjury})
    *level = std::max(0, *level - 2);
}

void TFightEngine::btPlayClick() {
  if (!Fighters[0] || !Fighters[1] || !CurrentBout || !Fighters[0]->StrategyComplete() ||
      !Fighters[1]->StrategyComplete()) {
    // Which fighter and which group: the arena marks the group, the message names it.
    std::string text = "Cannot begin the fight. Check the fighters";
    for (const auto& fighter : Fighters)
      if (fighter && !fighter->StrategyComplete())
        text += "\r\n" + fighter->Name + ": " + StrategyIncompleteGroupsText(fighter->Strategy) +
                "; each group must total 100 %";
    View.ShowMessage("Cannot begin", text, mkWarning, false);
    return;
  }
  TBout& bout = *CurrentBout;
  if (State.RoundOver && bout.Round < bout.GetRounds()) {
    RecoverBetweenRounds(*Fighters[0]);
    RecoverBetweenRounds(*Fighters[1]);
    PrepareRound();
  }
  if (bout.Seconds == 0) WriteBanner(MiscLine(mlRoundBanner) + " " + IntToStr(bout.Round));
  if (bout.Round == 1 && bout.Seconds == 0 && AppUtils)
    DisplayComment(*Fighters[0], *Fighters[1], RetrieveComment(AppUtils->FirstRound));
  Timer1.Start();
  const bool enabled = !Timer1.Enabled();
  View.SetControlEnabled(TEngineControl::tsStrategy1, enabled);
  View.SetControlEnabled(TEngineControl::tsStrategy2, enabled);
  View.SetControlEnabled(TEngineControl::cbEnableMoral, enabled);
  // Quick Sim stays free to switch while the fight runs: it only sets the clock's interval, and
  // no tick runs while the user clicks it.
  View.FocusPlayByPlay();
}

std::string TFightEngine::GetEventName() const {
  if (CardMode && CurrentCard) return CurrentCard->Name;
  return MiscLine(mlNoEvent);
}

std::string TFightEngine::GetVenueName() const {
  if (CardMode && CurrentCard) return CurrentCard->Venue;
  return MiscLine(mlNoEvent);
}

int TFightEngine::GetFighterIndex(const TFighter& fighter) const {
  if (Fighters[0].get() == &fighter) return 0;
  if (Fighters[1].get() == &fighter) return 1;
  return -1;
}

int TFightEngine::GetLoserIndex(int winnerSlot) {
  if (winnerSlot == 1) return 0;
  if (winnerSlot == 0) return 1;
  return winnerSlot;
}

}  // namespace zvk
