// The fighter explorer: the card being built and its bouts, which the single-fight dialog, the
// card grid and card play share. Its page (the fighter grid and the card grid) is drawn from these.
// Every rule of making bouts and of the card grid's commands is the model's (TCardBuilder,
// BoutMaking.h); the explorer adds the wordings the grids show.
#pragma once

#include <memory>
#include <string>

#include "CardBuilder.h"
#include "FightCard.h"

namespace zvk {
class TApplicationUtils;
class TFighterListUtils;
}  // namespace zvk

namespace zvk::simulator {

class TFighterExplorer : public TCardBuilder {
 public:
  TFighterExplorer(const TApplicationUtils& utils, TFighterListUtils& lists);

  // The reaction class 0..6 of a pairing.
  static int ReactionOf(const TFighter& f1, const TFighter& f2);
  // The excitement 0..5 a bout promises.
  static double BoutExcitement(const TBout& bout);
  // Misc's wording of a fighter's popularity and of a reaction class (empty outside 0..6).
  std::string PopularityText(const TFighter& fighter) const;
  std::string ReactionText(int reaction) const;

 private:
  const TApplicationUtils& utils_;
  TFighterListUtils& lists_;
};

}  // namespace zvk::simulator
