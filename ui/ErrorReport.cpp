/*
 * Writes the lines into the trace log, saves it, and shows the message, adding the save failure to
 * the message if the save fails.
 */
#include "ErrorReport.h"

#include <exception>

#include "MessageWindow.h"
#include "Text1252.h"
#include "TraceLog.h"

namespace zvk {

void ReportUnhandledError(QWidget* owner, TTraceLog& log, const TStrings& logLines,
                          const std::string& logPath, const QString& message, bool copyButton) {
  for (const std::string& line : logLines)
    log.AddLine(line);
  QString text = message;
  // Only std::exception from the save is caught; any other exception passes out before the box is
  // shown.
  try {
    log.SaveToFile(logPath);
  } catch (const std::exception& e) {
    log.AddLine(e.what());
    text += QStringLiteral("\n\n") + ToQString(e.what());
  }
  TmessageWindow::Show(owner, QObject::tr("Error"), text, TmessageWindow::mkError, false,
                       copyButton);
}

}  // namespace zvk
