// One-line edits of a data file on disk, for tests that break a copy of a file in one place.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "TextFile.h"

namespace zvk::test {

// Replaces line index (counted from 0) of the file; a file too short for it is padded with empty
// lines first.
inline void SetLine(const std::string& path, size_t index, const std::string& text) {
  TStrings lines = ReadLines(path);
  lines.resize(std::max(lines.size(), index + 1));
  lines[index] = text;
  WriteLines(path, lines);
}

// Adds a line at the end of the file.
inline void AddLine(const std::string& path, const std::string& text) {
  TStrings lines = ReadLines(path);
  lines.push_back(text);
  WriteLines(path, lines);
}

}  // namespace zvk::test
