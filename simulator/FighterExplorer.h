// The fighter explorer: the card being built and its bouts, which the single-fight dialog, the
// card grid and card play share. Its page (the fighter grid and the card grid) is drawn from these.
#pragma once

#include <memory>

#include "FightCard.h"

namespace zvk {
class TApplicationUtils;
class TFighterListUtils;
}  // namespace zvk

namespace zvk::simulator {

class TFighterExplorer {
 public:
  TFighterExplorer(const TApplicationUtils& utils, TFighterListUtils& lists);

  // The card being built and its bouts (the card holds the same list).
  PBoutList Bouts = std::make_shared<TBoutList>();
  PFightCard Card = std::make_shared<TFightCard>();

  // The reaction class 0..6 of a pairing.
  static int ReactionOf(const TFighter& f1, const TFighter& f2);

 private:
  const TApplicationUtils& utils_;
  TFighterListUtils& lists_;
};

}  // namespace zvk::simulator
