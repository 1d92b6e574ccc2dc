// The match-maker wizard's rules: a simple card of random main-card bouts, or the first round of a
// tournament, drawn by the card builder's bout makers with an optional least crowd reaction and
// without booking a fighter twice. The window only asks and shows; every draw and bound is here.
#pragma once

#include <functional>

#include "FightCard.h"
#include "Organization.h"

namespace zvk {

// What the wizard's controls ask for.
struct TWizardRequest {
  int Participants = 0;
  // The "Hype >" list's index: 0..2 asks for a reaction class above it, 3 (and any other) any.
  int Quality = 3;
  bool SameWeightClass = false;
  bool DontRepeat = false;
  int WeightClass = -1;  // a tournament's class 0..7, -1 any class
};

enum class TWizardOutcome {
  Created,           // every bout asked for was made
  SomeBoutsMissing,  // a simple card ran out of draws: the bouts made so far are kept
  TooFewFighters,    // the rosters (or, for a tournament, the pools) cannot fill it: nothing made
  WrongTournamentSize,
};

struct TWizardCard {
  TWizardOutcome Outcome = TWizardOutcome::Created;
  TBoutList Bouts;  // the card's new bout list; empty unless Created or SomeBoutsMissing
};

// The card builder's bout makers (a random pair of one class when sameClass is set, of any
// classes otherwise; a random pair of one given class). Each bout comes with its reaction class.
struct TBoutMakers {
  std::function<PBout(bool sameClass)> RandomBout;
  std::function<PBout(int weightClass)> BoutInClass;
};

// Draws of a simple card, bouts made or not: a card never holds more bouts than this.
constexpr int kSimpleCardDraws = 21;
// Redraws of one bout whose crowd reaction is too low; the last one is then taken as it is.
constexpr int kHypeRedraws = 20;
// Draws of a tournament per bout it needs: with "Don't repeat fighters" and fewer fighters in the
// pools than participants the draw would otherwise never end.
constexpr int kTournamentDrawsPerBout = 200;

// The weight list's item (0 "Open weight", 1 "Superheavyweight" .. 8 "Bantamweight") as a weight
// class 7..0; "Open weight", no item and any other item give -1.
int TournamentWeightClass(int item);
// 4, 8, 16, 32 or 64 participants.
bool ValidWizardTournamentSize(int participants);
// Whether the organization's roster of the class (0..7; -1: its whole fighter count) holds fewer
// than two names per bout; any other class holds none.
bool TooFewFighters(const TOrganization& organization, int weightClass, int bouts);
// Whether a fighter of that name and weight class stands in a bout of the list.
bool IsBookedOn(const TBoutList& bouts, const TFighter& fighter);

// Participants div 2 bouts; the organization's rosters are checked before anything is drawn.
TWizardCard MakeSimpleCard(const TWizardRequest& request, const TOrganization& organization,
                           const TBoutMakers& makers);
TWizardCard MakeTournament(const TWizardRequest& request, const TOrganization& organization,
                           const TBoutMakers& makers);

}  // namespace zvk
