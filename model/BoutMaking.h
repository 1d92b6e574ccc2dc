// Rules of putting two fighters together that need no window: how well a pairing draws the
// crowd, how exciting a bout promises to be, how popular a fighter is, and who referees a new
// bout. The fighter explorer, the single-fight dialog, the card builders and card play share them.
#pragma once

#include <string>

#include "Bout.h"
#include "Fighter.h"
#include "Organization.h"
#include "RecordHistory.h"
#include "Referee.h"

namespace zvk {

// The reaction class 0..6 of a pairing: close ratings of well-rated fighters draw best, a wide
// gap between fighters of distant classes draws least.
int ReactionOf(const TFighter& f1, const TFighter& f2);

// The Misc.txt line that words how popular a fighter is, from his history: mlNoEvent (the words
// for "no fights") without fights, else mlPopularity0..4 by the total of his fight scores, a
// single fight counting as less known than a career.
int PopularityIndex(const TRecordHistory& history);
// That line of the Misc list; EListError when the list is too short to hold it.
std::string PopularityText(const TFighter& fighter, const TStrings& misc);
// The wording of a reaction class 0..6 (Misc lines mlReaction0..6); empty for any other value,
// EListError when the list is too short to hold it.
std::string ReactionText(int reaction, const TStrings& misc);

// The excitement 0..5 a bout promises before it is fought: its reaction class, a title, and the
// fighters' ranking points together.
double BoutExcitement(const TBout& bout);

// The referee of a new bout: the organization's random pick (one draw), read from its file in
// refereesDir, or "The Referee" when the pick has no file (or a name that cannot be one). A
// missing or broken "The Referee.txt" raises, so no bout is made without a referee.
PReferee NewBoutReferee(const TOrganization& organization, const std::string& refereesDir);
// The file of the referee named name as a bout finds it in refereesDir: his file under its own
// name, found without regard to case or under the Windows-1252 name older versions wrote; or, when
// he has none (or the name cannot be a file name), the path of "The Referee.txt" there. Both a
// bout the organization makes and a tournament's next bout take their referee through it.
std::string BoutRefereeFile(const std::string& refereesDir, const std::string& name);
// The referee of that name, read from refereesDir; EFileError when the name cannot be a file
// name or the file is missing, the reader's errors for a broken file.
PReferee LoadRefereeNamed(const std::string& refereesDir, const std::string& name);

}  // namespace zvk
