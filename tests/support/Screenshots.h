// Where a suite saves its screenshots. One variable for every suite: ZVK_SCREENSHOTS names the
// screenshots folder of the docs, and each program's pictures go to their own folder under it
// (Kelmark's, named kelmark-*, to the folder itself). Unset, the suites draw the windows and save
// nothing.
#pragma once

#include <QDir>
#include <QString>

namespace zvk::test {

// The folder for program's pictures (made if missing), or empty when no pictures are wanted.
inline QString ScreenshotFolder(const QString& program) {
  const QString root = qEnvironmentVariable("ZVK_SCREENSHOTS");
  if (root.isEmpty()) return {};
  const QString folder = program.isEmpty() ? root : root + QLatin1Char('/') + program;
  QDir().mkpath(folder);
  return folder;
}

}  // namespace zvk::test
