// One of an organization's six records (best and worst fight, fastest knockout and submission,
// most damage in a fight and in one hit). The slot order lives in TOrganization.
#pragma once

#include <string>

namespace zvk {

class TOrganizationRecord {
 public:
  std::string Holder = "Unknown";
  std::string Opponent = "Unknown";
  double Value = 0.0;  // bout rating, or damage for the two damage records
  int Time = 0;        // fight time in seconds (fastest knockout and submission)
  std::string Event = "Unknown";
  std::string Venue = "Unknown";
};

}  // namespace zvk
