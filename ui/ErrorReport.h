// The report of an error that no handler caught, the same in the three programs: its lines go
// into the trace log, the log is saved, and the "Error" box shows the message. A log that cannot
// be saved does not hide the error: why it could not be saved is added to the log kept in memory
// (so a later "Create Log" still holds it) and shown in the box under the message.
#pragma once

#include <QString>
#include <string>

#include "SplitStrings.h"

class QWidget;

namespace zvk {

class TTraceLog;

// Adds logLines to the log as bare lines, saves the log as logPath and shows message in the
// "Error" box (with the copy button when asked for).
void ReportUnhandledError(QWidget* owner, TTraceLog& log, const TStrings& logLines,
                          const std::string& logPath, const QString& message,
                          bool copyButton = false);

}  // namespace zvk
