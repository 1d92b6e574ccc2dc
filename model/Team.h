// The team record: a name, a history of its own and values that only the team files carry. The
// fighter editor writes a team's three files: the 18-line team file in the Teams folder, its
// history in Teams/Records and its member list in Teams/Members, each named after the team.
#pragma once

#include <string>

#include "RecordHistory.h"
#include "SplitStrings.h"

namespace zvk {

class TTeam {
 public:
  TTeam() { Init(); }
  // Starts the history and the member list empty.
  void Init();

  std::string Name;  // the team file's stem
  std::string Text1;
  std::string Text2;
  int Int1 = 0;
  int Int2 = 0;
  int Int3 = 0;
  int Int4 = 0;
  TRecordHistory History;
  TStrings Members;
  double Real1 = 0;
  double Real2 = 0;
  double Real3 = 0;
  double Real4 = 0;
  double Real5 = 0;
  double Real6 = 0;
  double Real7 = 0;
  double Real8 = 0;
  int Int5 = 0;
  int Int6 = 0;
  int Int7 = 0;

  // The 18 lines of the team file: texts as they stand, integers in plain decimal, reals "#.00".
  TStrings ToLines() const;
  // Writes SaveRecords(folder + "Records/"), SaveMembers(folder + "Members/") and then the team
  // file into folder. The name is checked first: one that cannot be a file name (the empty name
  // among them) raises EFileError and nothing is written.
  void SaveToFolder(const std::string& folder);
  void SaveRecords(const std::string& folder);        // the history file, one line per fight
  void SaveMembers(const std::string& folder) const;  // one member name per line
};

}  // namespace zvk
