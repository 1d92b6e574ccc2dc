// Trace lines as the tests compare them: without the date and time that TTraceLog puts before
// the tag, which change from run to run.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "TraceLog.h"

namespace zvk::test {

// "[Tag] detail" of a trace line; a line with no tag (one added with AddLine) as it stands.
inline std::string WithoutTimeStamp(const std::string& line) {
  const size_t at = line.find(" [");
  return at == std::string::npos ? line : line.substr(at + 1);
}

// The log's lines from index from on, each without its time stamp.
inline std::vector<std::string> TraceLines(const TTraceLog& log, size_t from = 0) {
  std::vector<std::string> lines;
  for (size_t i = from; i < log.LogLines.size(); ++i)
    lines.push_back(WithoutTimeStamp(log.LogLines[i]));
  return lines;
}

}  // namespace zvk::test
