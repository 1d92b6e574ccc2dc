#include "Team.h"

#include "Numbers.h"
#include "Paths.h"
#include "TextFile.h"

namespace zvk {

void TTeam::Init() {
  History.Clear();
  Members.clear();
}

TStrings TTeam::ToLines() const {
  TStrings lines = {Name,           Text1, IntToStr(Int1), IntToStr(Int2),
                    IntToStr(Int3), Text2, IntToStr(Int4)};
  for (double value : {Real1, Real2, Real3, Real4, Real5, Real6, Real7, Real8})
    lines.push_back(FormatFloat("#.00", value));
  for (int value : {Int5, Int6, Int7})
    lines.push_back(IntToStr(value));
  return lines;
}

void TTeam::SaveToFolder(const std::string& folder) {
  // One check covers the three files, which share the name. The team file goes last: the editor
  // creates a team only while its team file is missing, so a save that fails half-way is redone
  // whole by the next one instead of leaving a team without its records or members.
  CheckFileName(Name);
  SaveRecords(JoinPath(folder, "Records/"));
  SaveMembers(JoinPath(folder, "Members/"));
  WriteLines(JoinPath(folder, FileNameOf(Name + ".txt")), ToLines());
}

void TTeam::SaveRecords(const std::string& folder) {
  CheckFileName(Name);
  History.SaveToFile(JoinPath(folder, FileNameOf(Name + ".txt")));
}

void TTeam::SaveMembers(const std::string& folder) const {
  CheckFileName(Name);
  WriteLines(JoinPath(folder, FileNameOf(Name + ".txt")), Members);
}

}  // namespace zvk
