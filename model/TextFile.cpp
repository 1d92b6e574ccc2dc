#include "TextFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include "Errors.h"
#include "FileProblems.h"
#include "Paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zvk {

namespace fs = std::filesystem;

size_t CountLines(std::string_view bytes) {
  size_t count = 0;
  const size_t n = bytes.size();
  for (size_t i = 0; i < n; ++i) {
    const char c = bytes[i];
    if (c == '\n' || (c == '\r' && (i + 1 == n || bytes[i + 1] != '\n'))) ++count;
  }
  if (n > 0 && bytes[n - 1] != '\n' && bytes[n - 1] != '\r') ++count;
  return count;
}

TStrings SplitLines(std::string_view bytes, size_t keep) {
  TStrings lines;
  if (keep == 0) return lines;
  // Reserved exactly: a list grown by doubling holds up to twice the strings it needs, and its
  // moves double the peak once more.
  lines.reserve(keep == kAllLines ? CountLines(bytes) : std::min(keep, CountLines(bytes)));
  size_t start = 0;
  const size_t n = bytes.size();
  for (size_t i = 0; i < n; ++i) {
    char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(bytes.substr(start, i - start));
    if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
    start = i + 1;
    if (lines.size() == keep) return lines;
  }
  if (start < n) lines.emplace_back(bytes.substr(start));
  return lines;
}

std::string JoinLines(const TStrings& lines) {
  size_t size = 0;
  for (const auto& line : lines)
    size += line.size() + 2;
  std::string out;
  out.reserve(size);
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

std::string JoinSingleLines(const TStrings& lines) {
  std::string out = JoinLines(lines);
  // Every CR LF pair JoinLines added ends a line; any other CR or LF came from inside a line.
  size_t at = 0;
  for (const auto& line : lines) {
    for (size_t i = at; i < at + line.size(); ++i)
      if (out[i] == '\r' || out[i] == '\n') out[i] = ' ';
    at += line.size() + 2;
  }
  return out;
}

namespace {

// Outcome of one read: the bytes, or why there are none.
enum class ReadOutcome { Read, Missing, Failed };

// The error of a path that names something other than a file or folder (a pipe, a device).
constexpr int kNotAFile = -1;

// One open, one fstat for the size and one read straight into the string: the pools read
// thousands of small files, and stdio's buffering and existence checks before each open cost
// more than the parsing does.
// A file larger than maxBytes is refused (EFBIG) before its size is asked of memory.
ReadOutcome ReadWhole(const std::string& path, std::string& bytes, int& error, size_t maxBytes) {
  // Without blocking: opening a named pipe would otherwise wait for a writer that never comes.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = errno;
    // A name too long for the file system names no file that could exist: a record named after
    // such a fighter is missing, like any other.
    return (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) ? ReadOutcome::Missing
                                                                          : ReadOutcome::Failed;
  }
  struct stat info {};
  const bool statFailed = ::fstat(fd, &info) != 0;
  if (statFailed || !S_ISREG(info.st_mode)) {
    error = statFailed ? errno : S_ISDIR(info.st_mode) ? EISDIR : kNotAFile;
    ::close(fd);
    return S_ISDIR(info.st_mode) ? ReadOutcome::Missing : ReadOutcome::Failed;
  }
  const auto tooLarge = [&] {
    error = EFBIG;
    ::close(fd);
    return ReadOutcome::Failed;
  };
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) return tooLarge();
  // One byte more than the size, so that a file that grew meanwhile is seen at once.
  bytes.resize(static_cast<size_t>(info.st_size) + 1);
  size_t got = 0;
  while (true) {
    if (got > maxBytes) return tooLarge();
    if (got == bytes.size()) bytes.resize(std::min(bytes.size() + 4096, maxBytes + 1));
    ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      ::close(fd);
      return ReadOutcome::Failed;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  ::close(fd);
  return ReadOutcome::Read;
}

[[noreturn]] void RaiseOpenError(const std::string& path, int error) {
  throw EFileError("Cannot open file \"" + ShownPath(path) + "\". " +
                   (error == kNotAFile ? NotAFileText(path) : std::strerror(error)));
}

// The refusal of a file longer than its kind can be; a file of any kind has only the size bound.
[[noreturn]] void RaiseTooLong(const std::string& path, const TFileKind& kind, const char* what,
                               size_t limit) {
  if (!kind.Name) RaiseOpenError(path, EFBIG);
  throw EFileError("Cannot open file \"" + ShownPath(path) + "\". It is far longer than a " +
                   kind.Name + " can be (more than " + std::to_string(limit) + " " + what + ").");
}

// The file's bytes under the kind's size bound: false when it is missing (error then says why).
bool ReadKind(const std::string& path, const TFileKind& kind, std::string& bytes, int& error) {
  const size_t limit = std::min(kind.MaxBytes, kMaxTextFileBytes);
  switch (ReadWhole(path, bytes, error, limit)) {
    case ReadOutcome::Read:
      return true;
    case ReadOutcome::Missing:
      return false;
    case ReadOutcome::Failed:
      break;
  }
  if (error == EFBIG) RaiseTooLong(path, kind, "bytes", limit);
  RaiseOpenError(path, error);
}

TStrings SplitKind(const std::string& path, const TFileKind& kind, std::string_view bytes) {
  if (kind.MaxLines != kAllLines && CountLines(bytes) > kind.MaxLines)
    RaiseTooLong(path, kind, "lines", kind.MaxLines);
  return SplitLines(bytes, kind.KeepLines);
}

}  // namespace

std::string ReadBytes(const std::string& path, size_t maxBytes) {
  std::string bytes;
  int error = 0;
  if (ReadWhole(path, bytes, error, std::min(maxBytes, kMaxTextFileBytes)) != ReadOutcome::Read)
    RaiseOpenError(path, error);
  return bytes;
}

bool ReadBytesIfPresent(const std::string& path, std::string& bytes, size_t maxBytes) {
  int error = 0;
  std::string read;
  switch (ReadWhole(path, read, error, std::min(maxBytes, kMaxTextFileBytes))) {
    case ReadOutcome::Read:
      bytes = std::move(read);
      return true;
    case ReadOutcome::Missing:
      return false;
    case ReadOutcome::Failed:
      break;
  }
  RaiseOpenError(path, error);
}

bool ReadLinesIfPresent(const std::string& path, TStrings& lines, const TFileKind& kind,
                        std::string& bytes) {
  std::string read;
  int error = 0;
  if (!ReadKind(path, kind, read, error)) return false;
  lines = SplitKind(path, kind, read);
  bytes = std::move(read);
  return true;
}

bool ReadTextIfPresent(const std::string& path, std::string& bytes, const TFileKind& kind) {
  std::string read;
  int error = 0;
  if (!ReadKind(path, kind, read, error)) return false;
  if (kind.MaxLines != kAllLines && CountLines(read) > kind.MaxLines)
    RaiseTooLong(path, kind, "lines", kind.MaxLines);
  bytes = std::move(read);
  return true;
}

bool ReadLinesIfPresent(const std::string& path, TStrings& lines, const TFileKind& kind) {
  std::string bytes;
  return ReadLinesIfPresent(path, lines, kind, bytes);
}

TStrings ReadLines(const std::string& path, const TFileKind& kind) {
  std::string bytes;
  int error = 0;
  if (!ReadKind(path, kind, bytes, error)) RaiseOpenError(path, error);
  return SplitKind(path, kind, bytes);
}

namespace {

std::string TemporaryPath(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  return path + ".~" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
}

// A new file holding the bytes, on the disk before this returns: a power cut after the rename that
// follows must not leave an empty file in place of the old one. On failure the file is removed
// and error holds the reason.
bool WriteDurably(const std::string& path, std::string_view bytes, int& error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = errno;
    return false;
  }
  bool ok = true;
  for (size_t done = 0; ok && done < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      ok = false;
    } else {
      done += static_cast<size_t>(n);
    }
  }
  if (ok && ::fsync(fd) != 0) {
    error = errno;
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    error = errno;
    ok = false;
  }
  if (!ok) ::unlink(path.c_str());
  return ok;
}

// The renames themselves reach the disk only with their folder.
void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Temporary files of a process that was killed during a save would stay for ever: those of the
// folder whose owner no longer runs are removed. Another program's save in progress, or one of
// this process (another thread's), is left alone.
void RemoveStaleTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  const std::string prefix = folder.empty() ? std::string() : AsFolder(folder);
  const pid_t self = ::getpid();
  while (const dirent* entry = ::readdir(dir)) {
    long long owner = 0;
    if (!IsTemporaryFileName(entry->d_name, &owner) || owner <= 0 || owner == self ||
        owner > std::numeric_limits<pid_t>::max())
      continue;
    if (::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH) continue;
    ::unlink((prefix + entry->d_name).c_str());
  }
  ::closedir(dir);
}

// Where the bytes of path go: a data file that is a symbolic link (a file kept elsewhere and linked
// into the data root) is written through, and the link stays. Links to links are followed; a link
// whose file is missing names the file to create.
std::string WriteTarget(const std::string& path) {
  fs::path target = path;
  for (int step = 0; step < 40; ++step) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(target, ec)) || ec) break;
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) break;
    target = (next.is_absolute() ? next : target.parent_path() / next).lexically_normal();
  }
  return target.string();
}

[[noreturn]] void RaiseSaveError(const std::string& path, int error) {
  throw EFileError("Cannot save file \"" + ShownPath(path) + "\"." +
                   (error != 0 ? " " + std::string(std::strerror(error)) : std::string()));
}

}  // namespace

namespace {

TSaveStepHook saveStepHook = nullptr;

// Steps of a set's save, counted for the test hook.
void Step(int& step) {
  if (saveStepHook) saveStepHook(step);
  ++step;
}

// Whether two paths name one file (one inode): a file system blind to case gives "MFL BW.txt" and
// "mfl bw.txt" one file, and removing the one replaced would remove the new one.
bool SameInode(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// One file of a journal: its temporary, its target and the file it replaces (or empty).
struct TJournalEntry {
  std::string Temp, Target, Replaced;
};

// The journal: a head line, each entry's three paths (absolute, for a program whose working folder
// differs) each ended by a NUL byte, which no path holds, and an end line. A journal without
// its end line was cut short.
constexpr std::string_view kJournalHead = "ZVK file set journal 1\n";
constexpr std::string_view kJournalEnd = "end\n";

std::string JournalBytes(const std::vector<TJournalEntry>& entries) {
  std::string bytes(kJournalHead);
  for (const TJournalEntry& entry : entries)
    for (const std::string* path : {&entry.Temp, &entry.Target, &entry.Replaced}) {
      bytes += *path;
      bytes += '\0';
    }
  bytes += kJournalEnd;
  return bytes;
}

// The entries of a journal's bytes; whole is false when its end is missing (the entries read
// before the cut are still given, so their temporaries can be removed).
std::vector<TJournalEntry> ParseJournal(std::string_view bytes, bool& whole) {
  std::vector<TJournalEntry> entries;
  whole = false;
  if (bytes.substr(0, kJournalHead.size()) != kJournalHead) return entries;
  bytes.remove_prefix(kJournalHead.size());
  while (!bytes.empty()) {
    if (bytes == kJournalEnd) {
      whole = true;
      return entries;
    }
    TJournalEntry entry;
    for (std::string* path : {&entry.Temp, &entry.Target, &entry.Replaced}) {
      const size_t end = bytes.find('\0');
      if (end == std::string_view::npos) return entries;
      *path = std::string(bytes.substr(0, end));
      bytes.remove_prefix(end + 1);
    }
    // Only a save's own temporaries are ever renamed or removed.
    if (!IsTemporaryFileName(fs::path(entry.Temp).filename().string())) return entries;
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string JournalPath(const std::string& folder) {
  return JoinPath(folder.empty() ? "." : folder, kSaveJournalName);
}

// Writes the journal whole or not at all: through a temporary of its own, flushed, renamed, and
// the folder flushed, so that it is on the disk before the first rename it speaks for.
bool WriteJournal(const std::string& folder, const std::vector<TJournalEntry>& entries,
                  int& error) {
  const std::string path = JournalPath(folder);
  const std::string temp = TemporaryPath(path);
  if (!WriteDurably(temp, JournalBytes(entries), error)) return false;
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = errno;
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

std::string ParentFolder(const std::string& path) {
  return fs::path(path).parent_path().string();
}

// The removals of a set, after its renames are on the disk: a replaced file goes only when the
// new file stands (a lost temporary leaves the old spelling as the only copy). step, when given,
// counts them for the test hook.
void RemoveReplaced(const std::vector<TJournalEntry>& entries, int* step) {
  for (const TJournalEntry& entry : entries) {
    if (entry.Replaced.empty()) continue;
    if (step) Step(*step);
    if (FileExists(entry.Target) && !SameInode(entry.Replaced, entry.Target))
      ::unlink(entry.Replaced.c_str());
  }
}

void SyncFolders(const std::vector<TJournalEntry>& entries) {
  std::vector<std::string> folders;
  for (const TJournalEntry& entry : entries)
    for (const std::string* path : {&entry.Target, &entry.Replaced}) {
      if (path->empty()) continue;
      std::string folder = ParentFolder(*path);
      if (std::find(folders.begin(), folders.end(), folder) == folders.end())
        folders.push_back(std::move(folder));
    }
  for (const std::string& folder : folders)
    SyncFolder(folder);
}

}  // namespace

void SetSaveStepHook(TSaveStepHook hook) {
  saveStepHook = hook;
}

void FinishInterruptedSave(const std::string& folder) {
  const std::string path = JournalPath(folder);
  std::string bytes;
  int error = 0;
  if (ReadWhole(path, bytes, error, kMaxTextFileBytes) != ReadOutcome::Read) return;
  bool whole = false;
  const std::vector<TJournalEntry> entries = ParseJournal(bytes, whole);
  if (whole) {
    for (const TJournalEntry& entry : entries)
      if (::access(entry.Temp.c_str(), F_OK) == 0)
        ::rename(entry.Temp.c_str(), entry.Target.c_str());
    SyncFolders(entries);
    RemoveReplaced(entries, nullptr);
    SyncFolders(entries);
  } else {
    for (const TJournalEntry& entry : entries)
      ::unlink(entry.Temp.c_str());
  }
  ::unlink(path.c_str());
  SyncFolder(folder);
}

void WriteFileSet(const std::vector<TFileContents>& files, const std::string& journalFolder) {
  std::vector<TJournalEntry> entries(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    TJournalEntry& entry = entries[i];
    entry.Target = WriteTarget(files[i].Path);
    entry.Replaced = files[i].Replaces.empty() ? OlderSpelling(entry.Target) : files[i].Replaces;
    if (!journalFolder.empty()) {
      // Absolute, for the program that may finish the set from another working folder.
      std::error_code ec;
      for (std::string* path : {&entry.Target, &entry.Replaced})
        if (!path->empty()) *path = fs::absolute(*path, ec).lexically_normal().string();
    }
  }
  std::vector<std::string> folders;
  for (const TJournalEntry& entry : entries) {
    std::string folder = ParentFolder(entry.Target);
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(std::move(folder));
  }
  for (const std::string& folder : folders) {
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    RemoveStaleTemporaries(folder);
  }
  int step = 0;
  size_t written = 0;
  const auto removeTemps = [&entries, &written](size_t from) {
    for (size_t i = from; i < written; ++i)
      ::unlink(entries[i].Temp.c_str());
  };
  for (size_t i = 0; i < files.size(); ++i) {
    Step(step);
    // Beside the file it replaces: a rename across file systems would fail.
    entries[i].Temp = TemporaryPath(entries[i].Target);
    int error = 0;
    if (!WriteDurably(entries[i].Temp, files[i].Bytes, error)) {
      removeTemps(0);
      RaiseSaveError(files[i].Path, error);
    }
    ++written;
  }
  size_t steps = files.size();
  for (const TJournalEntry& entry : entries)
    steps += entry.Replaced.empty() ? 0 : 1;
  const bool journal = !journalFolder.empty() && steps > 1;
  Step(step);
  if (journal) {
    int error = 0;
    if (!WriteJournal(journalFolder, entries, error)) {
      removeTemps(0);
      RaiseSaveError(JournalPath(journalFolder), error);
    }
  }
  for (size_t i = 0; i < files.size(); ++i) {
    Step(step);
    if (::rename(entries[i].Temp.c_str(), entries[i].Target.c_str()) != 0) {
      const int error = errno;
      removeTemps(i);
      // The renames done stay; the journal must not finish the set later.
      if (journal) ::unlink(JournalPath(journalFolder).c_str());
      RaiseSaveError(files[i].Path, error);
    }
  }
  for (const std::string& folder : folders)
    SyncFolder(folder);
  RemoveReplaced(entries, &step);
  if (journal) {
    SyncFolders(entries);
    Step(step);
    ::unlink(JournalPath(journalFolder).c_str());
  }
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  WriteFileSet({TFileContents{path, std::string(bytes)}});
}

void WriteLines(const std::string& path, const TStrings& lines) {
  WriteBytes(path, JoinLines(lines));
}

const std::string& LineAt(const TStrings& lines, long long index) {
  if (index < 0 || index >= static_cast<long long>(lines.size())) throw EListError(index);
  return lines[static_cast<size_t>(index)];
}

}  // namespace zvk
