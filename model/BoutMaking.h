// Rules of putting two fighters together that need no window: how well a pairing draws the
// crowd. The fighter explorer, the single-fight dialog and the card builders share them.
#pragma once

#include "Fighter.h"

namespace zvk {

// The reaction class 0..6 of a pairing: close ratings of well-rated fighters draw best, a wide
// gap between fighters of distant classes draws least.
int ReactionOf(const TFighter& f1, const TFighter& f2);

}  // namespace zvk
