#include "ErrorReport.h"

#include <gtest/gtest.h>

#include <vector>

#include "MessageWindow.h"
#include "Paths.h"
#include "TempDir.h"
#include "TextFile.h"
#include "TraceLog.h"

namespace zvk {
namespace {

struct TShown {
  QString title, text;
  int kind;
};

// The report writes the lines into the log and saves it; when the log cannot be saved the box
// says why under the message and the log in memory keeps the reason. The box shows either way.
TEST(ErrorReport, LogsSavesAndShowsTheErrorBox) {
  struct Case {
    const char* what;
    bool writable;
  } cases[] = {{"the log is saved", true}, {"the log cannot be saved", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    // A file stands where the log folder should be, so nothing can be saved below it.
    if (!c.writable) WriteLines(dir.File("Log"), {"not a folder"});
    const std::string path = dir.File("Log/logError.txt");
    std::vector<TShown> shown;
    TmessageWindow::SetAnswerHook([&](const QString& title, const QString& text, int kind) {
      shown.push_back({title, text, kind});
      return TmessageWindow::mrOK;
    });
    TTraceLog log = TTraceLog::Editor();
    log.AddLogEntry("FormCreate");
    ReportUnhandledError(nullptr, log, {"List index out of bounds (3)", "Position: 2"}, path,
                         QStringLiteral("List index out of bounds (3)"));
    TmessageWindow::SetAnswerHook({});

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Error");
    EXPECT_EQ(shown[0].kind, TmessageWindow::mkError);
    EXPECT_EQ(log.LogLines[1], "List index out of bounds (3)");
    EXPECT_EQ(log.LogLines[2], "Position: 2");
    if (c.writable) {
      EXPECT_EQ(shown[0].text, "List index out of bounds (3)");
      EXPECT_EQ(ReadLines(path), log.LogLines);
    } else {
      ASSERT_EQ(log.LogLines.size(), 4u);
      EXPECT_TRUE(shown[0].text.startsWith("List index out of bounds (3)\n\n"));
      EXPECT_TRUE(shown[0].text.contains("logError.txt")) << shown[0].text.toStdString();
      EXPECT_TRUE(shown[0].text.endsWith(QString::fromStdString(log.LogLines[3])));
      EXPECT_FALSE(FileExists(path));
    }
  }
}

}  // namespace
}  // namespace zvk
