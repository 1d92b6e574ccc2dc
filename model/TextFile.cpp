#include "TextFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Errors.h"

#ifdef _WIN32
#include <process.h>
#define ZVK_GETPID _getpid
#else
#include <unistd.h>
#define ZVK_GETPID getpid
#endif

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

std::string ReadBytes(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw EFileError("Cannot open file \"" + path + "\". " + std::strerror(errno));
  std::string bytes;
  char buf[65536];
  size_t got;
  while ((got = std::fread(buf, 1, sizeof buf, f)) > 0)
    bytes.append(buf, got);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) throw EFileError("Cannot read file \"" + path + "\".");
  return bytes;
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
      path + ".~" + std::to_string(ZVK_GETPID()) + "-" + std::to_string(counter++) + ".tmp";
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
