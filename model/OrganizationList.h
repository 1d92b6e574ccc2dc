// Every organization of the organizations folder and every stored event card of the events
// folder, as the simulator holds them for its lifetime: loaded at start, on a reload and after a
// played card; saved when the program closes and at a card's end. The organization explorer's
// page is drawn from these lists.
//
// The organization editor is a program of its own that writes the same files while the simulator
// runs. So a save writes only the organizations this run changed (what it would write differs
// from what was loaded); one the editor saved meanwhile is merged with the editor's lines
// (TOrganization::SaveShared), asking AskConflict about lines both changed; and after a reload
// every holder of an organization takes the new object of its name (FindAgain), never an old one
// that would be saved over the editor's work.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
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
  // out with the trace line "loadOrgList ERROR" naming its file; the others load. A roster file
  // that cannot be read leaves its roster empty (the organization loads, and a save keeps that
  // file as it is) and is listed in LoadFailures with a "loadOrgList ERROR" trace line.
  void loadOrgList();
  // A new list of every stored card. A card that fails to read is left out with the trace line
  // "LoadEvents ERROR" naming its file, and listed in LoadFailures; the others load.
  void LoadEvents();
  // Writes the file set, under its acronym, of every organization that changed since it was
  // loaded or last saved here (or that was never loaded from the folder). Every one is tried; the
  // first failure is raised once the others are written, so one bad name loses nobody else's data.
  void SaveOrganizations();
  // Whether SaveOrganizations would write the organization.
  bool Changed(const POrganization& organization) const;
  // Writes one organization's set as SaveOrganizations does, changed or not (a held object, so
  // that its next save compares with what this one wrote). False when the user gave it up.
  bool SaveOrganization(const POrganization& organization);

  // Asked about the lines another program changed like this one since the sets were read; without
  // it such a save raises EFileError and writes nothing of that set.
  TConflictResolver AskConflict;

  // The last organization named exactly name, or a new empty organization.
  POrganization FindOrganization(const std::string& name) const;
  // The last organization named exactly name, or null.
  POrganization FindLoaded(const std::string& name) const;
  // Replaces organization by the held one of its name (after a reload); one no longer held, or
  // null, stays as it is.
  void FindAgain(POrganization& organization) const;

  TStrings OrganizationNames() const;
  // Names of the organizations whose rosters hold more than 2 fighters.
  TStrings ActiveOrganizationNames() const;
  // The stored cards put on by the organization named name, in list order.
  std::vector<PFightCard> EventsOf(const std::string& name) const;

  // Full paths of the files the last loads could not read: organization files, roster files and
  // stored cards, in that order ("Check Fighters Compatibility" lists them with the fighters').
  TStrings LoadFailures() const;

 private:
  // What an organization's save would write, as a hash: compared, not kept as files.
  size_t Rendering(const TOrganization& organization) const;

  std::string organizationsDir_, eventsDir_;
  TTraceLog* log_ = nullptr;
  // The rendering of each held organization as loaded or last saved, by object.
  std::unordered_map<POrganization, size_t> saved_;
  TStrings organizationFailures_, eventFailures_;
};

}  // namespace zvk
