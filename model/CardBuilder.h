// The event card being built by hand: its bouts in card order and the card they will form, the
// ways a bout is made (two given fighters, a random pair, one fighter at a time) and every
// command of the card grid (order, placement, rules, referee, deletion). The fighter explorer is
// this plus its grids; the match-maker wizard, the card details and card play work on the same
// bouts and card.
#pragma once

#include <string>

#include "Bout.h"
#include "FightCard.h"
#include "Fighter.h"

namespace zvk {

class TFighterListUtils;

// The placements of the card grid's "Event category" menu.
enum class TCardPlacement { MainEvent, CoMainEvent, MainCard, Prelim, Tournament };

// What "Add to fight" did with the fighter given.
enum class TAddToFight {
  Started,      // a half bout with him in the first corner
  Completed,    // he became the second fighter of the half bout
  SameFighter,  // refused: he already stands in the half bout's first corner
  NoFighter,    // refused: no fighter (nothing changes)
};

class TCardBuilder {
 public:
  // How many opponents "find an opponent" draws before it gives up.
  static constexpr int kOpponentDraws = 200;

  // Referees are read from refereesDir; random pairs come from the pools.
  TCardBuilder(std::string refereesDir, const TFighterListUtils& lists);

  PBoutList Bouts = std::make_shared<TBoutList>();  // card order, the card grid's rows
  PFightCard Card = std::make_shared<TFightCard>();

  // The card with the bouts attached, as card play takes it.
  const PFightCard& GetCard();
  // What closing the program would lose of the card being built: a question ending "Close
  // anyway?" while it holds bouts, unless every bout was played and the card stored; empty
  // when nothing would be lost.
  std::string CloseQuestion() const;

  // ---- Making bouts ----
  // Appends a complete main-card bout with its referee and reaction class.
  PBout AddBout(PFighter f1, PFighter f2);
  // A new bout between a random pair (of one class when sameClass), not added to the card.
  PBout MakeRandomBout(bool sameClass) const;
  PBout MakeBoutInClass(int weightClass) const;
  // Appends a half bout (an empty second fighter) with f in the first corner.
  PBout StartBout(PFighter f);
  // The last bout gets f as its second fighter and its reaction class.
  void CompleteBout(PFighter f);
  bool LastBoutComplete() const;
  // "Add to fight": starts a bout, or completes the half bout unless f is its first fighter.
  TAddToFight AddToFight(PFighter f);
  // An opponent for f: a fighter of a random class (or of f's class), drawn again while his name
  // is f's or empty (an empty class); null after kOpponentDraws draws.
  PFighter FindOpponent(const TFighter& f, bool sameClass) const;

  // ---- Questions ----
  // f (same name and weight class) already fights on the card. Part of the card builder's
  // interface; no program calls it (making a card asks IsBookedOn of MatchMaking.h).
  bool IsBooked(const TFighter& f) const;
  bool ValidTournamentSize() const;

  // ---- The card grid's commands on the bout at index (none for an index outside the list) ----
  void MoveUp(int index);
  void MoveDown(int index);
  void DeleteFight(int index);
  // "Main event" and "Co-Main event" also move the other bout holding that place to the main
  // card, even with no bout at index.
  void Place(int index, TCardPlacement placement);
  void SetCatchWeight(int index);
  // rounds 1..10, or 0 for one round without time limits.
  void SetRounds(int index, int rounds);
  // A title bout needs both fighters in one weight class: otherwise nothing changes and the
  // text returned says why (empty when done).
  std::string SetTitleBout(int index);
  // The bout's referee read anew from the referees folder; a missing or broken file raises and
  // the bout keeps its referee.
  void ChangeReferee(int index, const std::string& name);
  // A new empty card of the organization.
  void Clear(POrganization organization);

  const std::string& RefereesDir() const { return refereesDir_; }

 private:
  PBout NewBout(PFighter f1, PFighter f2) const;
  TBout* BoutAt(int index) const;

  std::string refereesDir_;
  const TFighterListUtils& lists_;
};

// The number of tournament bouts is 0, 2, 4, 8, 16 or 32.
bool ValidTournamentSize(const TBoutList* bouts);

}  // namespace zvk
