#include "FighterExplorer.h"

#include "BoutMaking.h"

namespace zvk::simulator {

TFighterExplorer::TFighterExplorer(const TApplicationUtils& utils, TFighterListUtils& lists)
    : utils_(utils), lists_(lists) {
  Card->Bouts = Bouts;
}

int TFighterExplorer::ReactionOf(const TFighter& f1, const TFighter& f2) {
  return zvk::ReactionOf(f1, f2);
}

}  // namespace zvk::simulator
