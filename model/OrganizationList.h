// Every organization of the organizations folder and every stored event card of the events
// folder, as the simulator holds them for its lifetime: loaded at start and after a played card,
// saved when the program closes. The organization explorer's page is drawn from these lists.
#pragma once

#include <string>
#include <vector>

#include "FightCard.h"
#include "Organization.h"
#include "SplitStrings.h"

namespace zvk {

class TTraceLog;

class TOrganizationList {
 public:
  // The folders are taken as given (ending in '/'); trace lines go to log when one is given.
  TOrganizationList(std::string organizationsDir, std::string eventsDir, TTraceLog* log = nullptr);

  std::vector<POrganization> Organizations;  // in file-listing order
  std::vector<PFightCard> Events;            // in file-listing order

  // A new list of every organization file set of the folder. A set that fails to read is left
  // out with the trace line "loadOrgList ERROR" naming its file; the others load.
  void loadOrgList();
  // A new list of every stored card. A card that fails to read raises; the cards read before it
  // stay in the list.
  void LoadEvents();
  // Writes every organization's file set under its acronym. Every organization is tried; the
  // first failure is raised once the others are written, so one bad name loses nobody else's data.
  void SaveOrganizations() const;

  // The last organization named exactly name, or a new empty organization.
  POrganization FindOrganization(const std::string& name) const;
  TStrings OrganizationNames() const;
  // Names of the organizations whose rosters hold more than 2 fighters.
  TStrings ActiveOrganizationNames() const;

 private:
  std::string organizationsDir_, eventsDir_;
  TTraceLog* log_ = nullptr;
};

}  // namespace zvk
