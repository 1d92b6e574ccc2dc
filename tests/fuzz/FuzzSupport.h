// What every fuzz target shares: a scratch folder of its own (in memory when the machine has
// /dev/shm), inputs cut into parts at NUL bytes (the data files hold none), files written as they
// are, and the check that turns a broken promise into a finding.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace zvk::fuzz {

// A folder of this process, emptied and made again for each input.
inline std::string ScratchFolder(const char* name) {
  namespace fs = std::filesystem;
  static const fs::path base = [] {
    std::error_code ec;
    fs::path root =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    return root / ("zvk-fuzz-" + std::to_string(::getpid()));
  }();
  const fs::path folder = base / name;
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder, ec);
  return folder.string() + "/";
}

// The input cut at each NUL byte; at least `count` parts (missing ones empty).
inline std::vector<std::string> Parts(const uint8_t* data, size_t size, size_t count) {
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      parts.emplace_back();
    else
      parts.back().push_back(static_cast<char>(data[i]));
  }
  if (parts.size() < count) parts.resize(count);
  return parts;
}

// A file with exactly these bytes, as a user or another program may leave it.
inline void PutFile(const std::string& path, std::string_view bytes) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

// A promise of the data files that the input broke: reported as a crash, so libFuzzer keeps it.
inline void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

}  // namespace zvk::fuzz
