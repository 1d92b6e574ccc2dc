/*
 * Helpers the organization editor calls around a TOrganization, none of them tied to a window.
 * They split a chosen path into folder and base name for a fresh load, collect the reasons a save
 * is refused, and build the organization file, logo and log paths from the folders and the
 * acronym. They also convert the champions list to the fixed array the dialog edits and back.
 * FilesASaveWouldReplace walks the file set the acronym names through VisitFileSet.
 * SaveOrganizationSet hands the merge with the simulator's lines to SaveShared.
 */
#include "OrganizationEditing.h"

#include <algorithm>
#include <filesystem>

#include "ApplicationUtils.h"
#include "Paths.h"
#include "TextFile.h"
#include "TextUtils.h"
#include "TraceLog.h"

namespace zvk {

namespace {

// The folder part of a path, ending in '/' ("./" for a bare file name); a '\' counts as a
// separator.
std::string FolderOf(const std::string& path) {
  // Either separator counts: "a\\b/c.txt" gives "a\\b/", which AsFolder turns into "a/b/".
  const size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return "./";
  return AsFolder(path.substr(0, slash + 1));
}

}  // namespace

std::string JoinCommandLine(const std::vector<std::string>& args) {
  std::string path;
  // An empty argument list gives an empty text; no blank is added before the first argument.
  for (size_t i = 0; i < args.size(); ++i) {
    if (i > 0) path += ' ';
    path += args[i];
  }
  return path;
}

POrganization LoadOrganizationFile(const std::string& path) {
  auto organization = std::make_shared<TOrganization>();
  // The base goes through NameWithoutExt and then NameOfFile, so Load gets the Windows-1252 name
  // rather than the UTF-8 spelling on disk.
  organization->Load(FolderOf(path), NameOfFile(TApplicationUtils::NameWithoutExt(path)));
  return organization;
}

std::vector<std::string> OrganizationSaveProblems(const TOrganization& organization) {
  std::vector<std::string> problems;
  if (organization.Referees.empty()) problems.push_back(kNoRefereesText);
  if (organization.Acronym.empty()) problems.push_back(kNoAcronymText);
  // Only the name is trimmed: a name of blanks counts as missing, while the acronym is tested as
  // it stands.
  if (Trim(organization.Name).empty()) problems.push_back(kNoNameText);
  if (organization.Name.find(';') != std::string::npos) problems.push_back(kSemicolonInNameText);
  return problems;
}

std::string OrganizationSaveProblem(const TOrganization& organization) {
  std::string text;
  for (const std::string& problem : OrganizationSaveProblems(organization))
    text += (text.empty() ? "" : "\n") + problem;
  return text;
}

std::string OrganizationFilePath(const std::string& organizationsDir,
                                 const TOrganization& organization) {
  // Only the file name is converted to the UTF-8 spelling; the folder is joined as given.
  return JoinPath(organizationsDir,
                  FileNameOf(TOrganization::OrganizationFileName(organization.Acronym)));
}

std::vector<std::string> FilesASaveWouldReplace(const std::string& organizationsDir,
                                                const TOrganization& organization,
                                                const std::string& loadedFile) {
  const std::string target = OrganizationFilePath(organizationsDir, organization);
  std::error_code error;
  // The error_code overload returns false instead of throwing when a path is missing, so a new
  // organization or a target not yet written goes on to the listing.
  if (!loadedFile.empty() && std::filesystem::equivalent(target, loadedFile, error)) return {};
  std::vector<std::string> existing;
  // VisitFileSet can throw for an acronym that names no file set; that case reports nothing to
  // replace.
  try {
    organization.VisitFileSet(organizationsDir, organization.Acronym,
                              [&existing](const std::string& path, TMergeRule, const TStrings&) {
                                if (FileExists(path)) existing.push_back(path);
                              });
  } catch (const std::exception&) {
    return {};
  }
  return existing;
}

std::string SaveOrganizationSet(TOrganization& organization, const std::string& organizationsDir,
                                const TConflictResolver& ask, TSharedSaveResult* result) {
  TSharedSaveResult saved = organization.SaveShared(organizationsDir, organization.Acronym, ask);
  // The result is moved out only when the caller asked for it; otherwise it is dropped.
  if (result) *result = std::move(saved);
  return OrganizationFilePath(organizationsDir, organization);
}

std::string LogoPath(const std::string& organizationsDir, const std::string& acronym) {
  // Only the file name goes through FileNameOf; "Logos" is joined as plain text.
  return JoinPath(AsFolder(JoinPath(organizationsDir, "Logos")), FileNameOf(acronym + ".jpg"));
}

std::string CopyLogo(const std::string& source, const std::string& organizationsDir,
                     const std::string& acronym) {
  // The acronym becomes a file name: "../x" must not write outside the Logos folder.
  CheckFileName(acronym);
  const std::string target = LogoPath(organizationsDir, acronym);
  // The picture is read whole before the logo is written, so a failing read stops before anything
  // is written.
  const std::string bytes = ReadBytes(source);
  WriteBytes(target, bytes);
  return target;
}

TChampionTexts ChampionTexts(const TStrings& champions) {
  TChampionTexts texts;
  // The copy is bounded by both sizes: a list of 5 fills texts 0..4 and leaves 5..7 empty; a list
  // of 10 copies 8 and drops the rest.
  const size_t count = std::min(champions.size(), texts.size());
  for (size_t i = 0; i < count; ++i)
    texts[i] = champions[i];
  return texts;
}

TStrings ChampionsList(const TChampionTexts& texts) {
  // One line per array slot, empty texts included.
  return TStrings(texts.begin(), texts.end());
}

std::string EditorLogPath(const std::string& logDir, const std::string& program,
                          const std::tm& now) {
  return JoinPath(logDir, "log-" + program + FormatFileDate(now) + ".txt");
}

}  // namespace zvk
