// The trace log every program keeps: one line per traced step, "<date time> [<tag>] <detail>".
// The simulator's log empties itself when it holds more than 1000 lines and hands every line to a
// sink (the log memo, which keeps them all); the editors' log keeps every line and shows none.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "SplitStrings.h"

namespace zvk {

// The local time now.
std::tm LocalNow();

// "dd/mm/yyyy hh:nn:ss", or "dd/mm/yyyy" alone at exactly midnight: the date-time text of a trace
// line. A fixed format, so a log reads the same whatever the machine's settings are.
std::string FormatLogDateTime(const std::tm& t);

// Time stamps of file names: "dd-mm-yyyy" and "dd-mm-yyyy hh-nn".
std::string FormatFileDate(const std::tm& t);
std::string FormatFileDateTime(const std::tm& t);

class TTraceLog {
 public:
  // Receives every line the simulator's log writes (the log memo).
  using TSink = std::function<void(const std::string& line)>;
  // Where the time of a line comes from; tests install a fixed one.
  using TClock = std::function<std::tm()>;

  // More lines than this and the simulator's log starts again empty before the next line.
  static constexpr size_t kSimulatorLimit = 1000;

  // The simulator's policy: capped at kSimulatorLimit, every line also passed to sink (may be
  // empty).
  static TTraceLog Simulator(TSink sink = {});
  // The editors' policy: every line kept, no sink.
  static TTraceLog Editor();

  TTraceLog() = default;  // the editors' policy

  // Appends "<date time> [<tag>] <detail>". Nothing in tag or detail is escaped.
  void AddLogEntry(std::string_view tag, std::string_view detail = {});

  // Appends a bare line (no date or tag, no limit check, not passed to the sink): the error lines
  // that the exception handlers add.
  void AddLine(std::string_view line);

  // Writes every line to path (atomically, CR LF line ends, folders created); throws EFileError
  // naming the file when the save fails.
  void SaveToFile(const std::string& path) const;

  void Clear() { LogLines.clear(); }
  void SetSink(TSink sink) { sink_ = std::move(sink); }
  void SetClock(TClock clock) { clock_ = std::move(clock); }
  bool Capped() const { return capped_; }

  // The lines of the log (the list the exception handler and "Create Log" save).
  TStrings LogLines;

 private:
  const std::string& CurrentStamp();

  bool capped_ = false;
  TSink sink_;
  TClock clock_;
  std::time_t stampTime_ = 0;
  std::string stampText_;
};

}  // namespace zvk
