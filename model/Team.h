// The team record: a name, a history of its own and values that only the team files carry.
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
};

}  // namespace zvk
