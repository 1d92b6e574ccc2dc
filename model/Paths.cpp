/*
 * Path and file-name helpers shared by the loaders and savers. They build paths with '/' only,
 * convert between the UTF-8 names on disk and the Windows-1252 names the data holds, and check
 * names before they become file names. Lookup goes through FindDataFile, which tries the exact
 * path and then any entry SameText matches, picking the first in byte order. TFolderIndex repeats
 * that pick from a single directory listing, and FindNamedFile and FindNamed try the UTF-8
 * spelling before the raw one. Names that IsTemporaryFileName accepts are left out of listings and
 * the index.
 */
#include "Paths.h"

#include <algorithm>
#include <filesystem>

#include "Errors.h"
#include "TextUtils.h"
#include "Windows1252.h"

namespace zvk {

namespace fs = std::filesystem;

namespace {
std::string Slashes(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}
}  // namespace

std::string AsFolder(std::string_view folder) {
  std::string out = Slashes(folder);
  // An empty folder becomes "/".
  if (out.empty() || out.back() != '/') out.push_back('/');
  return out;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string left = Slashes(folder);
  std::string right = Slashes(name);
  // With no folder the name is returned as is; leading slashes of the name are stripped so "a" and
  // "/b" give "a/b", not an absolute path.
  if (left.empty()) return right;
  while (!right.empty() && right.front() == '/')
    right.erase(right.begin());
  if (left.back() != '/') left.push_back('/');
  return left + right;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  // The error_code overloads turn any filesystem error into false instead of an exception, here
  // and in the three helpers below.
  return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

void ForceDirectories(const std::string& path) {
  std::error_code ec;
  // Errors are ignored; a missing folder shows up when a later write fails.
  fs::create_directories(path, ec);
}

bool DeleteFileIfPresent(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

std::string FileNameOf(std::string_view name) {
  return Utf8FromWindows1252(name);
}

std::string NameOfFile(std::string_view fileName) {
  return Windows1252FromUtf8(fileName);
}

std::string ShownPath(std::string_view path) {
  if (path.empty()) return std::string();
  const bool folder = path.back() == '/' || path.back() == '\\';
  // lexically_normal collapses "a/./b/../c" to "a/c"; a trailing slash the input had is put back
  // when normalising dropped it.
  std::string normal = fs::path(Slashes(path)).lexically_normal().generic_string();
  if (folder && (normal.empty() || normal.back() != '/')) normal.push_back('/');
  return NameOfFile(normal);
}

std::string FindNamedFile(std::string_view folder, std::string_view fileName) {
  const std::string own = FileNameOf(fileName);
  const std::string path = FindDataFile(folder, own);
  // The UTF-8 spelling is used when it equals the given name or exists; otherwise the raw name is
  // tried, falling back to the UTF-8 path when neither exists.
  if (own == fileName || FileExists(path)) return path;
  const std::string older = FindDataFile(folder, fileName);
  return FileExists(older) ? older : path;
}

std::string OlderSpelling(const std::string& path) {
  const fs::path target(path);
  const std::string name = target.filename().string();
  const std::string older = NameOfFile(name);
  // ASCII, a name no Windows-1252 name gives, or an older spelling that another name's UTF-8 could
  // be: there is no older file of this name.
  if (older == name || FileNameOf(older) != name || NameOfFile(older) != older) return {};
  std::error_code ec;
  // Any entry at the target, even a dangling link, means the current spelling is present, so no
  // older file is sought.
  if (fs::exists(fs::symlink_status(target, ec))) return {};
  const std::string found = FindDataFile(target.parent_path().string(), older);
  return FileExists(found) ? found : std::string();
}

bool SameDataFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const fs::path pa = fs::path(a).lexically_normal(), pb = fs::path(b).lexically_normal();
  // Folders must match exactly; only the file names are compared with SameText, after both are
  // converted to Windows-1252.
  return pa.parent_path() == pb.parent_path() &&
         SameText(NameOfFile(pa.filename().string()), NameOfFile(pb.filename().string()));
}

std::string FindDataFile(std::string_view folder, std::string_view name) {
  std::string exact = JoinPath(folder, name);
  std::error_code ec;
  // An existing exact spelling wins even when other spellings of the name exist.
  if (fs::exists(exact, ec)) return exact;
  std::string dir = AsFolder(folder);
  fs::directory_iterator it(dir, ec), end;
  // An unreadable folder returns the exact path, so the caller's open reports the error.
  if (ec) return exact;
  std::vector<std::string> matches;
  for (; it != end; it.increment(ec)) {
    // An iteration error ends the listing, keeping the matches found so far.
    if (ec) break;
    std::string entry = it->path().filename().string();
    if (SameText(entry, name)) matches.push_back(entry);
  }
  if (matches.empty()) return exact;
  std::sort(matches.begin(), matches.end());  // the same pick whatever order the disk gives
  return dir + matches.front();
}

TFolderIndex::TFolderIndex(const std::string& folder) : folder_(AsFolder(folder)) {
  // Every entry but the saves' temporaries, files or not: a name that holds a pipe or a folder is
  // found as FindDataFile finds it, so its reader says what is there instead of taking it for a
  // missing file (and a save for a new one).
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (IsTemporaryFileName(name)) continue;
    // Keyed by LowerCase, so names differing only in letter case share one list of spellings.
    std::vector<std::string>& spellings = folded_[LowerCase(name)];
    spellings.push_back(std::move(name));
  }
  // The first spelling in byte order is the one FindDataFile picks.
  for (auto& [folded, spellings] : folded_)
    std::sort(spellings.begin(), spellings.end());
}

std::string TFolderIndex::Find(std::string_view name) const {
  // The key is built in the folding_ buffer held by the index.
  LowerCaseInto(name, folding_);
  const auto it = folded_.find(std::string_view(folding_));
  if (it == folded_.end()) return std::string();
  const std::vector<std::string>& spellings = it->second;
  // The asked spelling is returned when it is present; otherwise the first in byte order.
  const bool exact = std::find(spellings.begin(), spellings.end(), name) != spellings.end();
  return folder_ + (exact ? std::string(name) : spellings.front());
}

std::string TFolderIndex::FindNamed(std::string_view fileName) const {
  const std::string own = FileNameOf(fileName);
  const std::string path = Find(own);
  // An empty result means neither spelling is in the folder.
  if (!path.empty() || own == fileName) return path;
  return Find(fileName);
}

std::vector<std::string> ListFolder(const std::string& folder, std::string_view ext) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  if (ec) return names;
  for (; it != end; it.increment(ec)) {
    if (ec) break;
    std::error_code typeError;
    // Folders, other non-regular entries, and entries whose type cannot be read are skipped.
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (IsTemporaryFileName(name)) continue;
    if (!ext.empty()) {
      std::string suffix = "." + std::string(ext);
      if (!EndsWithText(name, suffix)) continue;
    }
    names.push_back(std::move(name));
  }
  // CompareText orders the names and raw byte order breaks its ties, so equal-comparing names
  // still come out in one fixed order.
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    int c = CompareText(a, b);
    return c != 0 ? c < 0 : a < b;
  });
  return names;
}

std::string PicturePath(std::string_view folder, std::string_view name) {
  // An unusable name gives an empty path instead of throwing.
  if (!IsSafeFileName(name)) return {};
  return JoinPath(folder, FileNameOf(std::string(name) + ".jpg"));
}

std::string FlagPicturePath(std::string_view utilsDir, std::string_view country) {
  return JoinPath(JoinPath(utilsDir, "Flags/"), FileNameOf(std::string(country) + ".bmp"));
}

std::string FileNameProblem(std::string_view name) {
  if (name.empty()) return "An empty name cannot be used as a file name.";
  if (name == "." || name == "..")
    return "\"" + std::string(name) + "\" cannot be used as a file name.";
  for (char c : name) {
    if (c == '/' || c == '\\')
      return "\"" + std::string(name) + "\" cannot be used as a file name: it holds '" +
             std::string(1, c) + "'.";
    // The cast matters: a plain char may be signed, and bytes from 128 up would otherwise read as
    // negative and be refused as control characters.
    if (static_cast<unsigned char>(c) < 32 || c == 127)
      return "\"" + std::string(name) +
             "\" cannot be used as a file name: it holds a control "
             "character.";
  }
  return std::string();
}

std::string FileNameProblem(std::string_view name, std::string_view fileName) {
  std::string problem = FileNameProblem(name);
  // The length is measured in bytes of the UTF-8 form, where each Windows-1252 character above 127
  // takes more than one byte.
  if (problem.empty() && FileNameOf(fileName).size() > kMaxSavedFileNameBytes)
    problem = "\"" + std::string(name) + "\" is too long to be used as a file name.";
  return problem;
}

bool IsTemporaryFileName(std::string_view name, long long* owner) {
  constexpr std::string_view kEnd = ".tmp";
  const size_t mark = name.rfind(".~");
  if (mark == std::string_view::npos || name.size() < kEnd.size() ||
      name.substr(name.size() - kEnd.size()) != kEnd)
    return false;
  // "<pid>-<n>" between the mark and the end, each one to ten digits.
  const std::string_view numbers = name.substr(mark + 2, name.size() - kEnd.size() - mark - 2);
  const size_t dash = numbers.find('-');
  if (dash == std::string_view::npos) return false;
  const auto digits = [](std::string_view text) {
    return !text.empty() && text.size() <= 10 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::string_view pid = numbers.substr(0, dash);
  // Both parts need one to ten digits: "1234-" or "x-7" is not a temporary name.
  if (!digits(pid) || !digits(numbers.substr(dash + 1))) return false;
  if (owner) {
    *owner = 0;
    for (char c : pid)
      *owner = *owner * 10 + (c - '0');
  }
  return true;
}

bool IsSafeFileName(std::string_view name) {
  return FileNameProblem(name).empty();
}

void CheckFileName(std::string_view name) {
  std::string problem = FileNameProblem(name);
  if (!problem.empty()) throw EFileError(problem);
}

void CheckFileName(std::string_view name, std::string_view fileName) {
  std::string problem = FileNameProblem(name, fileName);
  if (!problem.empty()) throw EFileError(problem);
}

std::string ProgramFolder() {
  std::error_code ec;
  // On failure, the current directory is used as the program folder.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return AsFolder(fs::current_path(ec).string());
  return AsFolder(exe.parent_path().string());
}

}  // namespace zvk
