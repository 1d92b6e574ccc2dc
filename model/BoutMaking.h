// Rules of putting two fighters together that need no window: how well a pairing draws the
// crowd. The fighter explorer, the single-fight dialog and the card builders share them.
#pragma once

#include "Fighter.h"

namespace zvk {

// The reaction class 0..6 of a pairing: close ratings of well-rated fighters draw best, a wide
// gap between fighters of distant classes draws least.
int ReactionOf(const TFighter& f1, const TFighter& f2);

// The Misc.txt line (counted from 0) that words how popular a fighter is, from his history: 91
// (the words for "no fights") without fights, else 116..120 by the total of his fight scores, a
// single fight counting as less known than a career.
int PopularityIndex(const TRecordHistory& history);
// That line of the Misc list; EListError when the list is too short to hold it.
std::string PopularityText(const TFighter& fighter, const TStrings& misc);

}  // namespace zvk
