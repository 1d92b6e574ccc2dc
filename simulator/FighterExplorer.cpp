/*
 * Gives the explorer its scores and wordings by forwarding to the free zvk functions, with the
 * Misc texts of the utilities given at construction; the card builder base gets the referees
 * folder and the shared fighter lists.
 */
#include "FighterExplorer.h"

#include "ApplicationUtils.h"
#include "BoutMaking.h"

namespace zvk::simulator {

TFighterExplorer::TFighterExplorer(const TApplicationUtils& utils, TFighterListUtils& lists)
    : TCardBuilder(utils.RefereesDir, lists), utils_(utils), lists_(lists) {}

int TFighterExplorer::ReactionOf(const TFighter& f1, const TFighter& f2) {
  return zvk::ReactionOf(f1, f2);
}

double TFighterExplorer::BoutExcitement(const TBout& bout) {
  return zvk::BoutExcitement(bout);
}

std::string TFighterExplorer::PopularityText(const TFighter& fighter) const {
  return zvk::PopularityText(fighter, utils_.Misc);
}

std::string TFighterExplorer::ReactionText(int reaction) const {
  return zvk::ReactionText(reaction, utils_.Misc);
}

}  // namespace zvk::simulator
