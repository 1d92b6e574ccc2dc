#include "MatchMaking.h"

namespace zvk {

namespace {

// A draw that gave no pair (the pools are empty) books nobody.
bool Drawn(const PBout& bout) {
  return bout && bout->Fighter1 && bout->Fighter2 && !bout->Fighter1->Name.empty() &&
         !bout->Fighter2->Name.empty();
}

// One bout, redrawn while its crowd reaction is not above the quality asked for.
PBout DrawBout(const TWizardRequest& request, const std::function<PBout()>& make) {
  PBout bout = make();
  for (int redraws = 0; request.Quality >= 0 && request.Quality < 3 && redraws < kHypeRedraws &&
                        Drawn(bout) && bout->Reaction <= request.Quality;
       ++redraws)
    bout = make();
  return bout;
}

// Appends the bout unless a fighter of it is booked already (with "Don't repeat fighters").
bool Book(TBoutList& bouts, const PBout& bout, bool dontRepeat) {
  if (!Drawn(bout)) return false;
  if (dontRepeat && (IsBookedOn(bouts, *bout->Fighter1) || IsBookedOn(bouts, *bout->Fighter2)))
    return false;
  bouts.push_back(bout);
  return true;
}

}  // namespace

int TournamentWeightClass(int item) {
  return item >= 1 && item <= 8 ? 8 - item : -1;
}

bool ValidWizardTournamentSize(int participants) {
  return participants == 4 || participants == 8 || participants == 16 || participants == 32 ||
         participants == 64;
}

bool TooFewFighters(const TOrganization& organization, int weightClass, int bouts) {
  long long names = 0;
  if (weightClass == -1)
    names = organization.FighterCount();
  else if (weightClass >= 0 && weightClass < kWeightClassCount)
    names = static_cast<long long>(organization.Rosters[static_cast<size_t>(weightClass)].size());
  return names < 2LL * bouts;
}

bool IsBookedOn(const TBoutList& bouts, const TFighter& fighter) {
  for (const PBout& b : bouts) {
    if (!b) continue;
    for (const PFighter& f : {b->Fighter1, b->Fighter2})
      if (f && f->Name == fighter.Name && f->WeightClass == fighter.WeightClass) return true;
  }
  return false;
}

TWizardCard MakeSimpleCard(const TWizardRequest& request, const TOrganization& organization,
                           const TBoutMakers& makers) {
  TWizardCard card;
  int n = request.Participants / 2;
  if (n < 1) return card;
  // Checked before anything is made, so a refusal leaves the card being built as it was.
  if (TooFewFighters(organization, -1, n)) {
    card.Outcome = TWizardOutcome::TooFewFighters;
    return card;
  }
  const auto make = [&] { return makers.RandomBout(request.SameWeightClass); };
  for (int draws = 0; n > 0 && draws < kSimpleCardDraws; ++draws) {
    PBout bout = DrawBout(request, make);
    if (Drawn(bout)) bout->MainCard = true;
    if (Book(card.Bouts, bout, request.DontRepeat)) --n;
  }
  // Only a card short of bouts is a trouble: one completed on its last draw is not.
  if (n > 0) card.Outcome = TWizardOutcome::SomeBoutsMissing;
  return card;
}

TWizardCard MakeTournament(const TWizardRequest& request, const TOrganization& organization,
                           const TBoutMakers& makers) {
  TWizardCard card;
  if (!ValidWizardTournamentSize(request.Participants)) {
    card.Outcome = TWizardOutcome::WrongTournamentSize;
    return card;
  }
  const int bouts = request.Participants / 2;
  if (TooFewFighters(organization, request.WeightClass, bouts)) {
    card.Outcome = TWizardOutcome::TooFewFighters;
    return card;
  }
  const int weightClass = request.WeightClass;
  const auto make = [&] {
    return weightClass >= 0 ? makers.BoutInClass(weightClass)
                            : makers.RandomBout(request.SameWeightClass);
  };
  int n = bouts;
  for (int draws = 0; n > 0 && draws < kTournamentDrawsPerBout * bouts; ++draws) {
    PBout bout = DrawBout(request, make);
    if (Drawn(bout)) {
      bout->Tournament = true;
      bout->MainCard = true;
    }
    if (Book(card.Bouts, bout, request.DontRepeat)) --n;
  }
  // A tournament short of bouts cannot be played as one: the pools hold too few fighters.
  if (n > 0) {
    card.Bouts.clear();
    card.Outcome = TWizardOutcome::TooFewFighters;
  }
  return card;
}

}  // namespace zvk
