/*
 * Loads every referee file of a folder, pairs each referee with a tick for whether the
 * organization lists him, and writes the rows back as files plus the organization's referee list.
 * Loading keeps going past files that throw EZvkError and records their messages, and optionally
 * their stems, so a later save can keep those unseen referees listed. Saving checks every name
 * before it writes any file.
 */
#include "RefereeRows.h"

#include <filesystem>

#include "ApplicationUtils.h"
#include "Errors.h"
#include "Organization.h"
#include "Paths.h"
#include "RosterTicks.h"

namespace zvk {

std::vector<TReferee> LoadRefereeFolder(const std::string& folder, TStrings& failures,
                                        TStrings* skippedNames) {
  std::vector<TReferee> referees;
  for (const std::string& path : TApplicationUtils::ListTxtFiles(folder)) {
    TReferee referee;
    try {
      referee.LoadFromFile(path);
    } catch (const EZvkError& e) {
      failures.push_back(e.what());
      if (skippedNames) {
        const std::string file = NameOfFile(std::filesystem::path(path).filename().string());
        // Drops the last four characters, so "Ref.txt" gives "Ref", the form an organization's
        // list uses.
        skippedNames->push_back(file.substr(0, file.size() - 4));  // without ".txt"
      }
      continue;
    }
    referees.push_back(std::move(referee));
  }
  return referees;
}

bool IsOrganizationReferee(const TOrganization& organization, const std::string& name) {
  return ListContains(name, organization.Referees);
}

TRefereeRows RefereeRowsOf(const std::vector<TReferee>& referees,
                           const TOrganization& organization) {
  TRefereeRows rows;
  rows.reserve(referees.size());
  for (const TReferee& referee : referees)
    rows.push_back({referee, IsOrganizationReferee(organization, referee.Name)});
  return rows;
}

void SaveRefereeRows(const TRefereeRows& rows, const std::string& folder,
                     TOrganization& organization, const TStrings& skippedNames) {
  // All names are checked in a separate first pass, so a bad name in the last row still stops
  // every file from being written.
  for (const TRefereeRow& row : rows) {
    const std::string problem = FileNameProblem(row.Referee.Name);
    if (!problem.empty()) throw EFileError("A referee cannot be saved. " + problem);
  }
  TStrings names;
  for (const TRefereeRow& row : rows) {
    if (row.WorksForOrganization) names.push_back(row.Referee.Name);
    row.Referee.SaveToFolder(folder);
  }
  // A listed referee whose file was skipped is kept under the spelling the list already had,
  // unless a ticked row already holds that name (compared without regard to case).
  for (const std::string& listed : organization.Referees)
    if (ListContains(listed, skippedNames) && !ListContains(listed, names)) names.push_back(listed);
  // The list is replaced only after every SaveToFolder call has returned, so a save that throws
  // leaves the organization's list unchanged.
  organization.Referees = std::move(names);
}

}  // namespace zvk
