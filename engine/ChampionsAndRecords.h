// What the "Champions and records" window shows of an organization: the champion of each weight
// class and its six records worded with their holders, events and values.
#pragma once

#include <array>
#include <string>

#include "Organization.h"
#include "SplitStrings.h"

namespace zvk {

struct TChampionsAndRecords {
  // By weight class 0 (BW) .. 7 (SHW), as stored; empty for a vacant title.
  std::array<std::string, kWeightClassCount> Champions;
  std::string FastKO;           // record 2, with its time in minutes
  std::string FastSub;          // record 3
  std::string MoreDamHit;       // record 5, with its damage in HP
  std::string MoreDamageFight;  // record 4
  std::string BestFight;        // record 0, with its rating in points
  std::string WorstFight;       // record 1

  // An organization whose champions list holds fewer than eight lines or whose records fewer than
  // six entries raises EListError (the organization reader always gives both).
  TChampionsAndRecords(const TOrganization& organization, const TStrings& misc);

  // The holder " (vs " opponent ")", then " in " + the event unless the event is the name used
  // for fights outside an event (Misc.txt mlNoEvent).
  static std::string RecordText(const TOrganizationRecord& record, const TStrings& misc);
};

}  // namespace zvk
