#include "TextFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "Errors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zvk {

namespace fs = std::filesystem;

TStrings SplitLines(std::string_view bytes) {
  TStrings lines;
  size_t start = 0;
  const size_t n = bytes.size();
  for (size_t i = 0; i < n; ++i) {
    char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(bytes.substr(start, i - start));
    if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
    start = i + 1;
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

namespace {

// Outcome of one read: the bytes, or why there are none.
enum class ReadOutcome { Read, Missing, Failed };

// Far beyond any file of the data root (the largest are a few hundred kilobytes). A larger file
// is refused as too large before its size is asked of memory, where it could only fail.
constexpr off_t kMaxFileBytes = off_t{64} << 20;

// The error of a path that names something other than a file or folder (a pipe, a device).
constexpr int kNotAFile = -1;

// One open, one fstat for the size and one read straight into the string: the pools read
// thousands of small files, and stdio's buffering and existence checks before each open cost
// more than the parsing does.
ReadOutcome ReadWhole(const std::string& path, std::string& bytes, int& error) {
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
  if (info.st_size > kMaxFileBytes) return tooLarge();
  bytes.resize(static_cast<size_t>(info.st_size));
  size_t got = 0;
  while (true) {
    if (got == bytes.size()) {  // the file grew meanwhile
      if (got >= static_cast<size_t>(kMaxFileBytes)) return tooLarge();
      bytes.resize(bytes.size() + 4096);
    }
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
  throw EFileError("Cannot open file \"" + path + "\". " +
                   (error == kNotAFile ? "It is not a file." : std::strerror(error)));
}

}  // namespace

std::string ReadBytes(const std::string& path) {
  std::string bytes;
  int error = 0;
  if (ReadWhole(path, bytes, error) != ReadOutcome::Read) RaiseOpenError(path, error);
  return bytes;
}

bool ReadLinesIfPresent(const std::string& path, TStrings& lines) {
  std::string bytes;
  int error = 0;
  switch (ReadWhole(path, bytes, error)) {
    case ReadOutcome::Read:
      lines = SplitLines(bytes);
      return true;
    case ReadOutcome::Missing:
      return false;
    case ReadOutcome::Failed:
      break;
  }
  RaiseOpenError(path, error);
}

TStrings ReadLines(const std::string& path) {
  return SplitLines(ReadBytes(path));
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  std::error_code ec;
  fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  std::string temp =
      path + ".~" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) throw EFileError("Cannot save file \"" + path + "\". " + std::strerror(errno));
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (ok) {
    fs::rename(temp, target, ec);
    ok = !ec;
  }
  if (!ok) {
    fs::remove(temp, ec);
    throw EFileError("Cannot save file \"" + path + "\".");
  }
}

void WriteLines(const std::string& path, const TStrings& lines) {
  WriteBytes(path, JoinLines(lines));
}

const std::string& LineAt(const TStrings& lines, long long index) {
  if (index < 0 || index >= static_cast<long long>(lines.size())) throw EListError(index);
  return lines[static_cast<size_t>(index)];
}

}  // namespace zvk
