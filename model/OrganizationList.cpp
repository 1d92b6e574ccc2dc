/*
 * Holds the simulator's organizations and stored cards and decides which organizations need
 * writing. Each load builds fresh vectors and assigns them only when the whole folder has been
 * read. loadOrgList records a hash of what each organization's file set would be in saved_, keyed
 * by the shared pointer itself. Changed recomputes that hash, and SaveOrganization refreshes it
 * after a save that went through. Because the key is object identity, an object from before a
 * reload has no entry and counts as changed.
 */
#include "OrganizationList.h"

#include <exception>

#include "ApplicationUtils.h"
#include "Errors.h"
#include "Paths.h"
#include "TraceLog.h"

namespace zvk {

TOrganizationList::TOrganizationList(std::string organizationsDir, std::string eventsDir,
                                     TTraceLog* log)
    : organizationsDir_(std::move(organizationsDir)), eventsDir_(std::move(eventsDir)), log_(log) {}

void TOrganizationList::loadOrgList() {
  std::vector<POrganization> loaded;
  std::unordered_map<POrganization, size_t> renderings;
  TStrings failures, unreadRosters;
  for (const std::string& name : TApplicationUtils::ListTxtNames(organizationsDir_)) {
    const std::string base = NameOfFile(TApplicationUtils::NameWithoutExt(name));
    try {
      auto organization = std::make_shared<TOrganization>();
      // Load appends this set's unreadable roster files; entries past unreadBefore belong to it
      // alone, so each is traced once.
      const size_t unreadBefore = unreadRosters.size();
      organization->Load(organizationsDir_, base, log_, &unreadRosters);
      for (size_t i = unreadBefore; i < unreadRosters.size(); ++i)
        if (log_) log_->AddLogEntry("loadOrgList ERROR", unreadRosters[i]);
      // The baseline is taken right after the load, before anything can edit the object.
      renderings[organization] = Rendering(*organization);
      loaded.push_back(std::move(organization));
      if (log_) log_->AddLogEntry("loaded ", base);
    } catch (const std::exception&) {
      // The failed set is recorded by full path, and its partly built object is dropped with the
      // try block.
      failures.push_back(JoinPath(organizationsDir_, name));
      if (log_) log_->AddLogEntry("loadOrgList ERROR", name);
    }
  }
  // Organization files come before roster files, the order LoadFailures reports.
  failures.insert(failures.end(), unreadRosters.begin(), unreadRosters.end());
  // The held lists and the baselines are replaced together, so saved_ keys match the new objects.
  Organizations = std::move(loaded);
  saved_ = std::move(renderings);
  organizationFailures_ = std::move(failures);
}

void TOrganizationList::LoadEvents() {
  std::vector<PFightCard> loaded;
  TStrings failures;
  for (const std::string& name : TApplicationUtils::ListTxtNames(eventsDir_)) {
    // One broken card must not cost the others, nor stop start-up.
    try {
      auto card = std::make_shared<TFightCard>();
      // LoadFromFile gets the full path; a card that throws is left out and the loop goes on.
      card->LoadFromFile(JoinPath(eventsDir_, name));
      loaded.push_back(std::move(card));
    } catch (const std::exception& e) {
      failures.push_back(JoinPath(eventsDir_, name));
      if (log_) log_->AddLogEntry("LoadEvents ERROR", name + ": " + e.what());
    }
  }
  Events = std::move(loaded);
  eventFailures_ = std::move(failures);
}

size_t TOrganizationList::Rendering(const TOrganization& organization) const {
  // A hash, not the bytes: a set may hold rosters of millions of names.
  const std::hash<std::string_view> hash;
  try {
    size_t value = 0;
    // Each part is xored in and the value multiplied by an odd constant, so the order of paths and
    // lines changes the result.
    const auto mix = [&value](size_t part) { value = (value ^ part) * 1099511628211ull; };
    organization.VisitFileSet(organizationsDir_, organization.Acronym,
                              [&](const std::string& path, TMergeRule, const TStrings& lines) {
                                mix(hash(path));
                                for (const std::string& line : lines)
                                  mix(hash(line));
                                // Mixing the line count closes each file, so where one file ends
                                // and the next begins is part of the hash.
                                mix(lines.size());
                              });
    return value;
  } catch (const EZvkError& e) {
    // An acronym that cannot be a file name: such a set is never written, so the same refusal
    // stands for "unchanged".
    return hash(e.what());
  }
}

bool TOrganizationList::Changed(const POrganization& organization) const {
  const auto found = saved_.find(organization);
  // An object with no entry, never loaded here or held from an earlier load, counts as changed.
  return found == saved_.end() || found->second != Rendering(*organization);
}

void TOrganizationList::SaveOrganizations() {
  std::exception_ptr first;
  for (const POrganization& organization : Organizations) {
    // Unchanged organizations are skipped, so a set written meanwhile by the editor is not
    // rewritten needlessly.
    if (!Changed(organization)) continue;
    try {
      SaveOrganization(organization);
    } catch (...) {
      // Any exception type is kept, and only the first; later failures are dropped after their
      // save was tried.
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

bool TOrganizationList::SaveOrganization(const POrganization& organization) {
  const TSharedSaveResult result =
      organization->SaveShared(organizationsDir_, organization->Acronym, AskConflict);
  // The baseline moves only when the save went through; a given-up save leaves the organization
  // changed, so the next SaveOrganizations tries again.
  if (result.Saved) saved_[organization] = Rendering(*organization);
  return result.Saved;
}

POrganization TOrganizationList::FindLoaded(const std::string& name) const {
  // Searching from the back makes the last of several organizations with one name win.
  for (auto it = Organizations.rbegin(); it != Organizations.rend(); ++it)
    if ((*it)->Name == name) return *it;
  return nullptr;
}

POrganization TOrganizationList::FindOrganization(const std::string& name) const {
  POrganization found = FindLoaded(name);
  // The empty organization is returned, not added to Organizations, so callers never get null.
  return found ? found : std::make_shared<TOrganization>();
}

void TOrganizationList::FindAgain(POrganization& organization) const {
  if (!organization) return;
  if (POrganization found = FindLoaded(organization->Name)) organization = std::move(found);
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

std::vector<PFightCard> TOrganizationList::EventsOf(const std::string& name) const {
  std::vector<PFightCard> events;
  for (const PFightCard& card : Events)
    if (card->Organization && card->Organization->Name == name) events.push_back(card);
  return events;
}

TStrings TOrganizationList::LoadFailures() const {
  TStrings failures = organizationFailures_;
  failures.insert(failures.end(), eventFailures_.begin(), eventFailures_.end());
  return failures;
}

}  // namespace zvk
