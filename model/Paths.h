// Paths of the data root. Folder strings end with '/'; one join helper builds every path; a data
// file whose exact name is missing is looked up without regard to case in its folder; names that
// become file names pass one check.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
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

// Names in the records (fighters, referees, teams, organizations, cards, countries) are
// Windows-1252; the file system names files in UTF-8. A name becomes a file name through
// FileNameOf and a listed file name becomes a name through NameOfFile (also used for a path shown
// in a message). ASCII passes unchanged, so files written with ASCII names keep them.
std::string FileNameOf(std::string_view name);
std::string NameOfFile(std::string_view fileName);
// A path as a message or the trace log shows it (their text is Windows-1252): its "." and ".."
// steps resolved without asking the file system ("/root/ZVK/../Custom/a.txt" is
// "/root/Custom/a.txt"; a folder keeps its final '/'), then through NameOfFile.
std::string ShownPath(std::string_view path);

// The path of folder/name as it exists on disk: the exact name when present, otherwise the first
// entry of the folder whose name equals it without regard to case, otherwise the exact path.
std::string FindDataFile(std::string_view folder, std::string_view name);

// FindDataFile for the file a name gives (fileName is Windows-1252, e.g. name + ".txt"): its
// file-system name, or, when only that is missing, the name's own bytes, as older versions wrote
// files of accented names.
std::string FindNamedFile(std::string_view folder, std::string_view fileName);

// The file an older version saved for the name of path: when path is missing and its file name is
// the UTF-8 of a Windows-1252 name, the file of that name's own bytes in the same folder (found
// without regard to case), as FindNamedFile reads it; otherwise an empty path. A spelling that is
// well-formed UTF-8 is another name's file, never this one's.
std::string OlderSpelling(const std::string& path);

// Whether two paths name one data file of a folder, whatever the spelling of its name: the same
// folder (after "." and ".." are resolved) and names equal without regard to case once each is
// taken back to Windows-1252 (NameOfFile): "José.txt" and its older "Jos\xE9.txt" are one file, and
// so are "MFL BW.txt" and "mfl bw.txt", as the readers find them.
bool SameDataFile(const std::string& a, const std::string& b);

// The picture of a name in folder (a fighter's photo, an organization's logo): folder + the file
// name of name + ".jpg", or an empty path when the name cannot be a file name, so that a name such
// as "../x" reads nothing outside the folder.
std::string PicturePath(std::string_view folder, std::string_view name);
// A country's flag: Flags/ under the Utils folder, the file name of country + ".bmp".
std::string FlagPicturePath(std::string_view utilsDir, std::string_view country);

// The file names of one folder, read once, for many look-ups without regard to case: a pool
// load finds thousands of history files through one listing instead of a scan per name.
class TFolderIndex {
 public:
  TFolderIndex() = default;
  explicit TFolderIndex(const std::string& folder);
  // The path of folder/name as FindDataFile gives it, from the listing: the exact name when it
  // was listed, otherwise the entry equal to it without regard to case, otherwise empty.
  // A name without a file costs one hash look-up and no allocation: a stale roster of millions
  // of names is looked up here.
  std::string Find(std::string_view name) const;
  // Find for the file a Windows-1252 name gives, as FindNamedFile looks it up.
  std::string FindNamed(std::string_view fileName) const;

 private:
  // Looked up by string_view, without a string made for each name.
  struct THash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  using TMap = std::unordered_map<std::string, std::vector<std::string>, THash, std::equal_to<>>;

  std::string folder_;
  // Lower-cased name to the listed names of that spelling without case, in byte order.
  TMap folded_;
  mutable std::string folding_;  // the lower-cased name of the last miss, reused (one thread)
};

// Regular files of folder whose extension equals ext without regard to case (ext without the
// dot; empty ext lists every file), sorted by name without regard to case. Names only. The
// temporary files of saves are never listed.
std::vector<std::string> ListFolder(const std::string& folder, std::string_view ext);

// A save writes "<file name>.~<pid>-<n>.tmp" first (pid and n at most ten digits each): the
// longest file name a save can write leaves room for that suffix within the file system's 255
// bytes.
inline constexpr size_t kTemporarySuffixMaxBytes = 27;
inline constexpr size_t kMaxSavedFileNameBytes = 255 - kTemporarySuffixMaxBytes;

// Whether name is the temporary file of a save; owner, when given, gets the pid in its name.
bool IsTemporaryFileName(std::string_view name, long long* owner = nullptr);

// Why a name cannot become a file name, or an empty text when it can: an empty name, "." or "..",
// or a name holding '/', '\' or a control character is refused. Readers use the one-argument
// form. Writers pass the file name the name becomes (name + ".txt", "Records " + name + ".txt"):
// one whose file-system name (FileNameOf) is too long to be saved (kMaxSavedFileNameBytes) is
// refused too.
std::string FileNameProblem(std::string_view name);
std::string FileNameProblem(std::string_view name, std::string_view fileName);
bool IsSafeFileName(std::string_view name);
// Throws EFileError with the problem text when the name is refused.
void CheckFileName(std::string_view name);
void CheckFileName(std::string_view name, std::string_view fileName);

// The folder of the running program, ending with '/'.
std::string ProgramFolder();

}  // namespace zvk
