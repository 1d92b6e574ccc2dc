#include "OrganizationList.h"

#include <exception>

#include "ApplicationUtils.h"
#include "Paths.h"
#include "TraceLog.h"

namespace zvk {

TOrganizationList::TOrganizationList(std::string organizationsDir, std::string eventsDir,
                                     TTraceLog* log)
    : organizationsDir_(std::move(organizationsDir)), eventsDir_(std::move(eventsDir)), log_(log) {}

void TOrganizationList::loadOrgList() {
  std::vector<POrganization> loaded;
  for (const std::string& name : TApplicationUtils::ListTxtNames(organizationsDir_)) {
    const std::string base = TApplicationUtils::NameWithoutExt(name);
    try {
      auto organization = std::make_shared<TOrganization>();
      organization->Load(organizationsDir_, base);
      loaded.push_back(std::move(organization));
      if (log_) log_->AddLogEntry("loaded ", base);
    } catch (const std::exception&) {
      if (log_) log_->AddLogEntry("loadOrgList ERROR", name);
    }
  }
  Organizations = std::move(loaded);
}

void TOrganizationList::LoadEvents() {
  Events.clear();
  for (const std::string& name : TApplicationUtils::ListTxtNames(eventsDir_)) {
    auto card = std::make_shared<TFightCard>();
    card->LoadFromFile(JoinPath(eventsDir_, name));
    Events.push_back(std::move(card));
  }
}

void TOrganizationList::SaveOrganizations() const {
  std::exception_ptr first;
  for (const POrganization& organization : Organizations) {
    try {
      organization->Save(organizationsDir_, organization->Acronym);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

POrganization TOrganizationList::FindOrganization(const std::string& name) const {
  for (auto it = Organizations.rbegin(); it != Organizations.rend(); ++it)
    if ((*it)->Name == name) return *it;
  return std::make_shared<TOrganization>();
}

TStrings TOrganizationList::OrganizationNames() const {
  TStrings names;
  for (const POrganization& organization : Organizations)
    names.push_back(organization->Name);
  return names;
}

TStrings TOrganizationList::ActiveOrganizationNames() const {
  TStrings names;
  for (const POrganization& organization : Organizations)
    if (organization->FighterCount() > 2) names.push_back(organization->Name);
  return names;
}

}  // namespace zvk
