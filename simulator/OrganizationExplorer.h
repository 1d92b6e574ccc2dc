// The organization explorer: every organization and stored event the simulator holds (loaded at
// start, saved on closing), found by name for every window. Its page is drawn from these lists.
#pragma once

#include "OrganizationList.h"

namespace zvk::simulator {

class TOrganizationExplorer : public TOrganizationList {
 public:
  using TOrganizationList::TOrganizationList;
};

}  // namespace zvk::simulator
