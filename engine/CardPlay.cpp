// Event card play: starting a card, preparing each next bout (tournament pairing and fighters who
// carry their condition from bout to bout), the card's end, and the repeat buttons.
#include <algorithm>
#include <cmath>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "BoutMaking.h"
#include "CardBuilder.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "Numbers.h"
#include "Organization.h"

namespace zvk {

namespace {

// Whether the fighter object fought a bout of the card other than the given one.
bool FoughtEarlierOnCard(const TFightCard& card, const TBout& current, const TFighter* fighter) {
  if (!card.Bouts) return false;
  for (const PBout& b : *card.Bouts)
    if (b && b.get() != &current && b->ResultText != "N/A" &&
        (b->Fighter1.get() == fighter || b->Fighter2.get() == fighter))
      return true;
  return false;
}

}  // namespace

void TFightEngine::btPlayCardClick(const std::shared_ptr<TFightCard>& card) {
  if (!card) return;
  if (card->Venue.empty() || !card->Organization || card->Organization->Name.empty()) {
    View.ShowMessage("Cannot finish the card",
                     "You must select a venue before finish the card and an organization", 0,
                     false);
    return;
  }
  // A card played to its end is not played again: its figures and hype would be counted twice.
  if (card->ResultsReady) {
    CurrentCard = card;
    View.CardFinished();
    return;
  }
  if (!card->Finished && ValidTournamentSize(*card) &&
      View.ShowMessage("Finish card?", "Do you want to finish the card?", mkWarning, true) != mrOK)
    return;
  CurrentCard = card;
  card->InitTournament();
  card->Finished = true;
  CardMode = true;
  StopAfterBout = false;
  EndReplays();
  View.ShowArenaPage();
  FightCardController();
  // With Quick Sim the card plays from its first bout on without waiting for Play.
  if (AppUtils->QuickSim && CardMode && !State.FightFinished) btPlayClick();
}

void TFightEngine::FightCardController() {
  AddLogEntry("FightCardController");
  if (!CardMode || !CurrentCard) return;
  // Held for the whole step: the end of the card may replace the engine's card reference.
  const PFightCard cardOwner = CurrentCard;
  TFightCard& card = *cardOwner;
  if (card.Tournament) {
    const POrganization& org = card.Organization;
    card.AdvanceTournament(BoutRefereeFile(AppUtils->RefereesDir, org->RandomReferee()), org);
  }

  if (card.HasNextBout()) {
    CurrentBout = card.NextBout();
    TBout& bout = *CurrentBout;
    bout.Organization = card.Organization;
    bout.Reaction = ReactionOf(*bout.Fighter1, *bout.Fighter2);
    const std::array<PFighter, 2> own = {bout.Fighter1, bout.Fighter2};
    for (size_t k = 0; k < 2; ++k) {
      PFighter f = own[k];
      if (card.DontFullyRecover) {
        PFighter found = card.FindFighter(own[k]->Name);
        // Only a fighter who has fought on this card brings a condition to carry over.
        if (!found->Name.empty() && FoughtEarlierOnCard(card, bout, found.get())) {
          RestoreFighter(*found);
          KeepsCondition[k] = true;
          f = found;
        }
      } else {
        f->InjuryTexts.clear();
        f->CutLevel = 0;
      }
      Fighters[k] = f;
    }
    if (card.DontFullyRecover) {
      Fighters[0]->ResetRoundScores();
      Fighters[1]->ResetRoundScores();
    }
    bout.Fighter1 = Fighters[0];
    bout.Fighter2 = Fighters[1];
    PrepareFight();
    View.SetControlEnabled(TEngineControl::btNextFightCard, false);
    return;
  }

  View.ShowMessage("Card played",
                   "The current card has been played. Card results are being calculared", mkWarning,
                   false);
  card.ResultsReady = true;
  card.ComputePPVBuys();
  card.ComputeAttendance();
  card.ComputeQuality();
  card.ComputeHypeChanges();
  // The hype the card made belongs to the organization that put it on.
  if (card.Organization)
    for (int i = kFirstRegion; i <= kLastRegion; ++i)
      card.Organization->RegionHype[i] += card.HypeChanges[i];
  if (OrganizationStore) {
    OrganizationStore->SaveOrganizations();
    OrganizationStore->ReloadOrganizations();
    // The reload made new organization objects; the card played is still the engine's.
    FindOrganizationsAgain();
    OrganizationStore->ReloadStoredEvents();
  }
  CardMode = false;
  View.SetControlEnabled(TEngineControl::btNextFightCard, false);
  View.CardFinished();
}

void TFightEngine::FindOrganizationsAgain() {
  if (!OrganizationStore) return;
  auto refind = [this](POrganization& org) {
    if (!org) return;
    if (POrganization found = OrganizationStore->FindOrganization(org->Name)) org = found;
  };
  refind(Organization);
  if (CurrentCard) {
    refind(CurrentCard->Organization);
    if (CurrentCard->Bouts)
      for (const PBout& b : *CurrentCard->Bouts)
        if (b) refind(b->Organization);
  }
  if (CurrentBout) refind(CurrentBout->Organization);
}

void TFightEngine::ClearCard() {
  CurrentCard = std::make_shared<TFightCard>();
  CardMode = false;
}

void TFightEngine::btNextFightCardClick() {
  StopAfterBout = false;
  EndReplays();
  FightCardController();
}

bool TFightEngine::btRepeatFightClick() {
  if (!Fighters[0] || !Fighters[1] || Fighters[0]->FileName.empty() ||
      Fighters[1]->FileName.empty()) {
    View.ShowMessage("Fight cannot begin", "Please, reload the fighters", mkWarning, false);
    return false;
  }
  std::array<PFighter, 2> reloaded;
  for (size_t k = 0; k < 2; ++k) {
    reloaded[k] = std::make_shared<TFighter>();
    reloaded[k]->LoadFromFile(Fighters[k]->FileName, AppUtils->RecordsDir);
  }
  // A new bout object: the finished one stays in PlayedBouts (and on its card) as it ended.
  auto bout = CurrentBout ? std::make_shared<TBout>(*CurrentBout) : std::make_shared<TBout>();
  bout->Statistics = {};
  bout->Fighter1 = reloaded[0];
  bout->Fighter2 = reloaded[1];
  CurrentBout = bout;
  Fighters = reloaded;
  ClearPBP();
  View.PanelsChanged(epGeneralStrategy0 | epGeneralStrategy1 | epStatistics | epInjuryImage |
                     epHPandStamina | epMoral | epPerformance);
  PrepareFight();
  return true;
}

bool TFightEngine::HasFightToRepeat() const {
  return CurrentBout && Fighters[0] && Fighters[1] && !Fighters[0]->FileName.empty() &&
         !Fighters[1]->FileName.empty();
}

bool TFightEngine::TeEffectButton1Click() {
  if (!HasFightToRepeat()) {
    View.ShowMessage("Repeat x100",
                     "There is no fight to repeat. Choose two fighters in Single Fight (or play a "
                     "card), then press \"Repeat x100\" to fight their bout 100 more times.",
                     0, false);
    return false;
  }
  RepeatCount = kReplays;
  RepeatTotal = kReplays;
  repeatFiles_ = {Fighters[0]->FileName, Fighters[1]->FileName};
  StopAfterBout = false;
  // After a finished fight the replays start at once; before or during a fight they follow its
  // end.
  if (State.FightFinished && !Timer1.Enabled()) StartReplay();
  return true;
}

void TFightEngine::EndReplays() {
  RepeatCount = 0;
  RepeatTotal = 0;
}

bool TFightEngine::StartReplay() {
  // Only the fight they were started for is replayed (fighters without files get the message of
  // "Repeat" below).
  if (HasFightToRepeat() &&
      (Fighters[0]->FileName != repeatFiles_[0] || Fighters[1]->FileName != repeatFiles_[1])) {
    EndReplays();
    return false;
  }
  if (!btRepeatFightClick()) {
    // Pressing Play now would finish the same fight again and write its results twice.
    RepeatCount = 0;
    RepeatTotal = 0;
    return false;
  }
  btPlayClick();
  RepeatCount -= 1;
  return true;
}

void TFightEngine::StopAfterThisBout() {
  if (State.FightFinished && !Timer1.Enabled()) {
    // Between bouts nothing is under way: the replays end now and a card waits as it is.
    RepeatCount = 0;
    RepeatTotal = 0;
    StopAfterBout = false;
    return;
  }
  StopAfterBout = true;
}

bool TFightEngine::BoutUnderWay() const {
  return CurrentBout && !State.FightFinished &&
         (Timer1.Enabled() || CurrentBout->Seconds > 0 || CurrentBout->Round > 1);
}

std::string TFightEngine::CloseQuestion() const {
  const TSeriesProgress p = SeriesProgress();
  const std::string bout = " (bout " + IntToStr(p.Current) + " of " + IntToStr(p.Total) + ")";
  if (p.Kind == TSeriesKind::Card)
    return "The card \"" + (CurrentCard ? CurrentCard->Name : std::string()) +
           "\" is being played" + bout +
           ". Closing ZVK ends it: the bouts not fought are lost. Close ZVK?";
  if (p.Kind == TSeriesKind::Replays)
    return "The replays are under way" + bout + ". Closing ZVK ends them. Close ZVK?";
  if (BoutUnderWay())
    return "A fight is under way. Closing ZVK ends it without a result. Close ZVK?";
  return std::string();
}

std::string TFightEngine::NewFightQuestion() const {
  const TSeriesProgress p = SeriesProgress();
  if (p.Kind == TSeriesKind::Card)
    return "The card \"" + (CurrentCard ? CurrentCard->Name : std::string()) +
           "\" is being played (bout " + IntToStr(p.Current) + " of " + IntToStr(p.Total) +
           "). A single fight now ends it: the bouts not fought are lost. Start the single fight?";
  if (BoutUnderWay())
    return "A fight is under way. A new fight ends it without a result. Start the new fight?";
  return std::string();
}

TFightEngine::TSeriesProgress TFightEngine::SeriesProgress() const {
  TSeriesProgress p;
  p.Stopping = StopAfterBout;
  const bool ended = State.FightFinished && !Timer1.Enabled();
  if (RepeatTotal > 0) {
    p.Kind = TSeriesKind::Replays;
    p.Total = RepeatTotal;
    p.Current = std::clamp(RepeatTotal - RepeatCount, 0, RepeatTotal);
  } else if (CardMode && CurrentCard) {
    p.Kind = TSeriesKind::Card;
    p.Total = CurrentCard->TotalBouts();
    p.Current = std::clamp(CurrentCard->BoutCursor, 0, p.Total);
  } else {
    return p;
  }
  p.Done = std::max(0, ended ? p.Current : p.Current - 1);
  return p;
}

int TFightEngine::ReactionOf(const TFighter& fighter1, const TFighter& fighter2) {
  return zvk::ReactionOf(fighter1, fighter2);
}

bool TFightEngine::ValidTournamentSize(const TFightCard& card) {
  return zvk::ValidTournamentSize(card.Bouts.get());
}

}  // namespace zvk
