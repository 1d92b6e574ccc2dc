// What the organization editor does to an organization, its files and its logo, apart from any
// window: reading an organization file into a fresh object, the checks before a save, the logo
// file, the champions lists as the champions dialog shows them, and the editor's log file.
#pragma once

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "Organization.h"
#include "SplitStrings.h"

namespace zvk {

// The arguments of the command line joined with single blanks: a path holding blanks arrives
// split into several arguments.
std::string JoinCommandLine(const std::vector<std::string>& args);

// Reads the file set of the organization file at path (its folder, and its name without the
// extension as the base) into a new organization. Throws what TOrganization::Load throws; the
// organization being edited is never touched, so a failed load cannot leave a half-read
// organization in its place for a later save to write over the good files.
POrganization LoadOrganizationFile(const std::string& path);

// Why the editor refuses to save the organization (shown in a "Cannot Save" box), every reason
// on a line of its own, or an empty text: an organization without referees, without an acronym
// (the acronym is the base name of every file of the set, so an empty one would write " BW.txt"
// and the like), without a name (the simulator lists, finds and stores cards of organizations by
// name) or with a ";" in its name (it separates the fields of a fight history, whose writer puts a
// "," in its place, so the histories would no longer name the organization).
std::string OrganizationSaveProblem(const TOrganization& organization);
std::vector<std::string> OrganizationSaveProblems(const TOrganization& organization);
constexpr const char* kNoRefereesText = "Select referees for the organization";
constexpr const char* kNoAcronymText = "Type the organization's acronym before saving it";
constexpr const char* kNoNameText = "Type the organization's name before saving it";
constexpr const char* kSemicolonInNameText =
    "Take the \";\" out of the organization's name: the fight histories use it to separate their "
    "fields";

// The organization file the set is saved under: folder + Acronym + ".txt".
std::string OrganizationFilePath(const std::string& organizationsDir,
                                 const TOrganization& organization);

// The files of the set a save under the organization's acronym would write that exist already,
// when that set is not the one the organization was loaded from or last saved to (loadedFile, the
// organization file; empty for a new organization): such a save replaces another organization's
// file, rosters, champions, records and referee list. Empty when the set is the organization's
// own, when none of its files exists, or when the acronym cannot name a file set (the save's
// own checks refuse it).
std::vector<std::string> FilesASaveWouldReplace(const std::string& organizationsDir,
                                                const TOrganization& organization,
                                                const std::string& loadedFile);

// Writes the whole file set into the organizations folder under the acronym (the way the
// simulator writes its organizations back, so each program finds the other's files) and returns
// the organization file's path. What the simulator wrote since the organization was loaded is
// kept (TOrganization::SaveShared): lines both changed go to ask, and result, when given, says
// whether the save was given up or took the simulator's lines in. Throws what TOrganization::Save
// throws; callers check OrganizationSaveProblem first.
std::string SaveOrganizationSet(TOrganization& organization, const std::string& organizationsDir,
                                const TConflictResolver& ask = {},
                                TSharedSaveResult* result = nullptr);

// The logo of an acronym: organizationsDir + "Logos/" + acronym + ".jpg".
std::string LogoPath(const std::string& organizationsDir, const std::string& acronym);

// Copies the chosen picture byte for byte to the logo of the acronym (the Logos folder is created
// when missing; an existing logo is replaced atomically; the chosen file is only read). Throws
// EFileError when the acronym cannot be a file name (nothing is written), or when the picture
// cannot be read or the logo written. Returns the logo's path.
std::string CopyLogo(const std::string& source, const std::string& organizationsDir,
                     const std::string& acronym);

// The eight champions the dialog shows for a list: line i for weight class i, empty (vacant) for
// a line the list does not hold, lines after the eighth ignored.
using TChampionTexts = std::array<std::string, kWeightClassCount>;
TChampionTexts ChampionTexts(const TStrings& champions);
// The list the dialog makes of its eight texts: exactly eight lines, an empty text vacant.
TStrings ChampionsList(const TChampionTexts& texts);

// The editor's log file of the day: logDir + "log-" + program + "dd-mm-yyyy" + ".txt".
std::string EditorLogPath(const std::string& logDir, const std::string& program,
                          const std::tm& now);

}  // namespace zvk
