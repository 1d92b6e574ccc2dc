// The referee grid's rows apart from the grid: every referee file of the referees folder with a
// tick for the referees of the organization, written back as files and as the organization's
// referee list.
#pragma once

#include <string>
#include <vector>

#include "Referee.h"
#include "SplitStrings.h"

namespace zvk {

class TOrganization;

struct TRefereeRow {
  TReferee Referee;  // the name may be edited in the grid; the begin quote rides along unseen
  bool WorksForOrganization = false;
};
using TRefereeRows = std::vector<TRefereeRow>;

// Every ".txt" file of the folder in listing order. A file that cannot be read is skipped and its
// error (naming the file, and the line where there is one) added to failures, so one broken file
// costs only its own referee. The stems of the skipped files, the names the organizations list
// those referees by, go to skippedNames when it is given.
std::vector<TReferee> LoadRefereeFolder(const std::string& folder, TStrings& failures,
                                        TStrings* skippedNames = nullptr);

// True when the organization's referee list holds the name, case ignored.
bool IsOrganizationReferee(const TOrganization& organization, const std::string& name);

// One row per referee, ticked when he works for the organization.
TRefereeRows RefereeRowsOf(const std::vector<TReferee>& referees,
                           const TOrganization& organization);

// Writes the referee of every row into the folder (ratings clamped to 1..10) and makes the
// ticked names, in row order, the organization's referee list. Every name is checked first: one
// that cannot be a file name (an empty name too) raises EFileError before anything is written.
// A file that fails to save raises EFileError and leaves the organization's list as it was.
// Renaming a referee writes a new file and keeps the file of his old name.
// skippedNames are the referees the rows lack because their files could not be read: one the
// organization lists stays on its list, after the ticked names, since the grid never offered him
// to be unticked.
void SaveRefereeRows(const TRefereeRows& rows, const std::string& folder,
                     TOrganization& organization, const TStrings& skippedNames = {});

}  // namespace zvk
