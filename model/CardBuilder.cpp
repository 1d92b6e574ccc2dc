/*
 * Keeps a hand-built card's bout list and its card object together, and turns the grid's commands
 * into changes of that list. Every bout is made through NewBout, which attaches the card's
 * organization and draws a referee. Callers set the reaction class once both corners are filled.
 * Bouts are added whole, or as a half bout that a later fighter completes. Bouts is a public
 * shared list that Clear replaces, so GetCard attaches it to the card again before handing the
 * card out.
 */
#include "CardBuilder.h"

#include <utility>

#include "BoutMaking.h"
#include "FighterListUtils.h"
#include "MatchMaking.h"
#include "Numbers.h"
#include "RandomSource.h"

namespace zvk {

namespace {

// Identity for "Add to fight": the same name in another weight class counts as a different
// fighter.
bool SameFighter(const TFighter& a, const TFighter& b) {
  return a.Name == b.Name && a.WeightClass == b.WeightClass;
}

}  // namespace

TCardBuilder::TCardBuilder(std::string refereesDir, const TFighterListUtils& lists)
    : refereesDir_(std::move(refereesDir)), lists_(lists) {
  // The card starts out pointing at the builder's list, so a card taken before any bout sees the
  // bouts that are appended later.
  Card->Bouts = Bouts;
}

const PFightCard& TCardBuilder::GetCard() {
  // Bouts may have been replaced since the last call; attaching it again makes card play use the
  // list the grid shows.
  Card->Bouts = Bouts;
  return Card;
}

std::string TCardBuilder::CloseQuestion() const {
  // A null list pointer counts as no bouts, so nothing is asked.
  const int n = Bouts ? static_cast<int>(Bouts->size()) : 0;
  if (n == 0) return std::string();
  const std::string name = Card ? Card->Name : std::string();
  const std::string bouts = IntToStr(n) + (n == 1 ? " bout" : " bouts");
  if (Card && Card->ResultsReady) {
    // Played and stored: nothing would be lost.
    if (Card->Stored) return std::string();
    return "The card \"" + name +
           "\" has been played but not saved (Card details, Save Card): its " + bouts +
           " and results will be lost. Close anyway?";
  }
  return "The card \"" + name + "\" being built holds " + bouts +
         " not played and not saved: the card will be lost. Close anyway?";
}

PBout TCardBuilder::NewBout(PFighter f1, PFighter f2) const {
  auto bout = std::make_shared<TBout>();
  if (f1) bout->Fighter1 = std::move(f1);
  // A null fighter leaves the bout's own default fighter in that corner; this is how StartBout
  // gets a half bout whose second fighter has no name.
  if (f2) bout->Fighter2 = std::move(f2);
  // The card's organization, so the grid shows the rounds the bout will be fought over; card
  // play sets it again when the bout comes up.
  if (Card->Organization) bout->Organization = Card->Organization;
  // The referee is drawn only after the organization is set, because the draw uses it; if
  // NewBoutReferee raises, no bout is returned and nothing is appended.
  bout->Referee = NewBoutReferee(*bout->Organization, refereesDir_);
  return bout;
}

PBout TCardBuilder::AddBout(PFighter f1, PFighter f2) {
  PBout bout = NewBout(std::move(f1), std::move(f2));
  bout->Reaction = ReactionOf(*bout->Fighter1, *bout->Fighter2);
  bout->MainCard = true;
  Bouts->push_back(bout);
  return bout;
}

PBout TCardBuilder::MakeRandomBout(bool sameClass) const {
  TFighterPair pair = sameClass ? lists_.RandomPairSameClass() : lists_.RandomPair();
  PBout bout = NewBout(std::move(pair.first), std::move(pair.second));
  bout->Reaction = ReactionOf(*bout->Fighter1, *bout->Fighter2);
  return bout;
}

PBout TCardBuilder::MakeBoutInClass(int weightClass) const {
  TFighterPair pair = lists_.RandomPairInClass(weightClass);
  PBout bout = NewBout(std::move(pair.first), std::move(pair.second));
  bout->Reaction = ReactionOf(*bout->Fighter1, *bout->Fighter2);
  return bout;
}

PBout TCardBuilder::StartBout(PFighter f) {
  // No reaction class yet: only one corner is filled until CompleteBout.
  PBout bout = NewBout(std::move(f), nullptr);
  bout->MainCard = true;
  Bouts->push_back(bout);
  return bout;
}

void TCardBuilder::CompleteBout(PFighter f) {
  // The last bout is filled even when it is already complete; AddToFight checks LastBoutComplete
  // first.
  if (Bouts->empty() || !f) return;
  TBout& bout = *Bouts->back();
  bout.Fighter2 = std::move(f);
  bout.Reaction = ReactionOf(*bout.Fighter1, *bout.Fighter2);
}

bool TCardBuilder::LastBoutComplete() const {
  if (Bouts->empty()) return true;
  const TBout& last = *Bouts->back();
  // A corner counts as empty by its name, matching the nameless second fighter StartBout leaves.
  return !last.Fighter1->Name.empty() && !last.Fighter2->Name.empty();
}

TAddToFight TCardBuilder::AddToFight(PFighter f) {
  if (!f) return TAddToFight::NoFighter;
  if (LastBoutComplete()) {
    StartBout(std::move(f));
    return TAddToFight::Started;
  }
  // A fighter cannot face himself: the half bout waits for somebody else.
  if (SameFighter(*Bouts->back()->Fighter1, *f)) return TAddToFight::SameFighter;
  CompleteBout(std::move(f));
  return TAddToFight::Completed;
}

PFighter TCardBuilder::FindOpponent(const TFighter& f, bool sameClass) const {
  // A class holding nobody else would keep the search going for ever: it gives up instead. An
  // empty class gives an empty fighter, who is no opponent either.
  for (int draw = 0; draw < kOpponentDraws; ++draw) {
    // Unlike SameFighter, only the name is compared, so a fighter with f's name in another class
    // is never taken as his opponent.
    const int weightClass = sameClass ? f.WeightClass : Random(TFighterListUtils::ClassCount);
    PFighter opponent = lists_.RandomFighter(weightClass);
    if (!opponent->Name.empty() && opponent->Name != f.Name) return opponent;
  }
  return nullptr;
}

bool TCardBuilder::IsBooked(const TFighter& f) const {
  return IsBookedOn(*Bouts, f);
}

bool ValidTournamentSize(const TBoutList* bouts) {
  int n = 0;
  if (bouts)
    for (const PBout& b : *bouts)
      if (b && b->Tournament) ++n;
  // Only tournament-flagged bouts count, so a card without a tournament passes. Three tournament
  // bouts fail.
  return n == 0 || n == 2 || n == 4 || n == 8 || n == 16 || n == 32;
}

bool TCardBuilder::ValidTournamentSize() const {
  return zvk::ValidTournamentSize(Bouts.get());
}

TBout* TCardBuilder::BoutAt(int index) const {
  if (index < 0 || index >= static_cast<int>(Bouts->size())) return nullptr;
  return (*Bouts)[static_cast<size_t>(index)].get();
}

void TCardBuilder::MoveUp(int index) {
  // Index 0 has no place above it.
  if (!BoutAt(index) || index == 0) return;
  std::swap((*Bouts)[static_cast<size_t>(index)], (*Bouts)[static_cast<size_t>(index - 1)]);
}

void TCardBuilder::MoveDown(int index) {
  if (!BoutAt(index) || !BoutAt(index + 1)) return;
  std::swap((*Bouts)[static_cast<size_t>(index)], (*Bouts)[static_cast<size_t>(index + 1)]);
}

void TCardBuilder::DeleteFight(int index) {
  if (!BoutAt(index)) return;
  Bouts->erase(Bouts->begin() + index);
}

void TCardBuilder::Place(int index, TCardPlacement placement) {
  // One main event and one co-main event: the one that held the place goes to the main card.
  for (int i = 0; i < static_cast<int>(Bouts->size()); ++i) {
    TBout& other = *(*Bouts)[static_cast<size_t>(i)];
    if (i == index) continue;
    if (placement == TCardPlacement::MainEvent && other.MainEvent) {
      other.MainEvent = false;
      other.MainCard = true;
    } else if (placement == TCardPlacement::CoMainEvent && other.CoMainEvent) {
      other.CoMainEvent = false;
      other.MainCard = true;
    }
  }
  TBout* bout = BoutAt(index);
  if (!bout) return;
  // Tournament is a flag of its own: a later placement leaves it set.
  bout->MainEvent = placement == TCardPlacement::MainEvent;
  bout->CoMainEvent = placement == TCardPlacement::CoMainEvent;
  bout->MainCard = placement == TCardPlacement::MainCard;
  bout->PrelimFight = placement == TCardPlacement::Prelim;
  if (placement == TCardPlacement::Tournament) bout->Tournament = true;
}

void TCardBuilder::SetCatchWeight(int index) {
  if (TBout* bout = BoutAt(index)) bout->CatchWeight = true;
}

void TCardBuilder::SetRounds(int index, int rounds) {
  TBout* bout = BoutAt(index);
  if (!bout) return;
  if (rounds == 0) {
    // 0 stands for one round without time limits. Any other value only sets the rounds and leaves
    // NoTimeLimits as it was.
    bout->RoundsOverride = 1;
    bout->NoTimeLimits = true;
  } else {
    bout->RoundsOverride = rounds;
  }
}

std::string TCardBuilder::SetTitleBout(int index) {
  TBout* bout = BoutAt(index);
  if (!bout) return std::string();
  if (bout->Fighter1->WeightClass != bout->Fighter2->WeightClass)
    return bout->Fighter1->Name + " and " + bout->Fighter2->Name +
           " are not in the same weightclass";
  bout->TitleBout = true;
  return std::string();
}

void TCardBuilder::ChangeReferee(int index, const std::string& name) {
  TBout* bout = BoutAt(index);
  if (!bout) return;
  // LoadRefereeNamed raises before the assignment, so a failed read leaves the old referee in
  // place.
  bout->Referee = LoadRefereeNamed(refereesDir_, name);
}

void TCardBuilder::Clear(POrganization organization) {
  // New objects, not emptied ones: anything still holding the old shared pointers keeps the old
  // card and bouts unchanged.
  Bouts = std::make_shared<TBoutList>();
  Card = std::make_shared<TFightCard>();
  if (organization) Card->Organization = std::move(organization);
  Card->Bouts = Bouts;
}

}  // namespace zvk
