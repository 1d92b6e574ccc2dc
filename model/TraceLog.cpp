/*
 * Builds trace lines "<stamp> [<tag>] <detail>" and formats dates for logs and file names.
 * AddLogEntry takes the stamp from an installed clock if there is one, and otherwise from a
 * per-second cache. A capped log clears itself once it grows past the limit, and every entry is
 * also passed to the sink.
 */
#include "TraceLog.h"

#include <cstdio>

#include "TextFile.h"

namespace zvk {

std::tm LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return t;
}

std::string FormatLogDateTime(const std::tm& t) {
  char buf[64];
  // A time of exactly 00:00:00 prints the date alone; tm_mon counts from 0 and tm_year from 1900.
  if (t.tm_hour == 0 && t.tm_min == 0 && t.tm_sec == 0)
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
  else
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.tm_mday, t.tm_mon + 1,
                  t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
  return buf;
}

std::string FormatFileDate(const std::tm& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
  return buf;
}

std::string FormatFileDateTime(const std::tm& t) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d %02d-%02d", t.tm_mday, t.tm_mon + 1,
                t.tm_year + 1900, t.tm_hour, t.tm_min);
  return buf;
}

TTraceLog TTraceLog::Simulator(TSink sink) {
  TTraceLog log;
  log.capped_ = true;
  log.sink_ = std::move(sink);
  return log;
}

TTraceLog TTraceLog::Editor() {
  return TTraceLog();
}

void TTraceLog::AddLogEntry(std::string_view tag, std::string_view detail) {
  // The list is cleared only once it holds 1001 lines, so the line that comes next starts the new
  // log.
  if (capped_ && LogLines.size() > kSimulatorLimit) LogLines.clear();
  // The engine traces every step, so the line is built in one allocation and moved into the list.
  std::string fixed;
  // With a clock, the time is formatted anew for every line into fixed, and the reference binds to
  // fixed.
  const std::string& stamp = clock_ ? (fixed = FormatLogDateTime(clock_())) : CurrentStamp();
  std::string line;
  // The 4 covers " [" and "] ".
  line.reserve(stamp.size() + tag.size() + detail.size() + 4);
  line += stamp;
  line += " [";
  line += tag;
  line += "] ";
  line += detail;
  LogLines.push_back(std::move(line));
  // The sink is handed the stored line after the move.
  if (sink_) sink_(LogLines.back());
}

// The engine traces every step of every exchange, so the date-time text is formatted once per
// second rather than once per line.
const std::string& TTraceLog::CurrentStamp() {
  std::time_t now = std::time(nullptr);
  // The emptiness test makes the first call format even if the clock reads 0.
  if (now != stampTime_ || stampText_.empty()) {
    std::tm t{};
    localtime_r(&now, &t);
    stampText_ = FormatLogDateTime(t);
    stampTime_ = now;
  }
  return stampText_;
}

void TTraceLog::AddLine(std::string_view line) {
  // Adds the line as it stands, with no stamp and without the cap check or the sink.
  LogLines.emplace_back(line);
}

void TTraceLog::SaveToFile(const std::string& path) const {
  WriteLines(path, LogLines);
}

}  // namespace zvk
