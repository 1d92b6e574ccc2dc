// Paths of the data root. Folder strings end with '/'; one join helper builds every path; a data
// file whose exact name is missing is looked up without regard to case in its folder; names that
// become file names pass one check.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zvk {

// folder + name with exactly one '/' between them; a '\' in either becomes '/'.
std::string JoinPath(std::string_view folder, std::string_view name);

// The folder with '\' turned into '/' and a trailing '/' added when missing.
std::string AsFolder(std::string_view folder);

bool FileExists(const std::string& path);  // a regular file
bool DirectoryExists(const std::string& path);
void ForceDirectories(const std::string& path);  // creates missing folders; no error if present
bool DeleteFileIfPresent(const std::string& path);

// The path of folder/name as it exists on disk: the exact name when present, otherwise the first
// entry of the folder whose name equals it without regard to case, otherwise the exact path.
std::string FindDataFile(std::string_view folder, std::string_view name);

// Regular files of folder whose extension equals ext without regard to case (ext without the
// dot; empty ext lists every file), sorted by name without regard to case. Names only.
std::vector<std::string> ListFolder(const std::string& folder, std::string_view ext);

// Why a name cannot become a file name, or an empty text when it can: an empty name, "." or "..",
// or a name holding '/', '\' or a control character is refused.
std::string FileNameProblem(std::string_view name);
bool IsSafeFileName(std::string_view name);
// Throws EFileError with the problem text when the name is refused.
void CheckFileName(std::string_view name);

// The folder of the running program, ending with '/'.
std::string ProgramFolder();

}  // namespace zvk
