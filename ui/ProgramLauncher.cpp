#include "ProgramLauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace zvk {

bool TProgramLauncher::StartDetached(const QString& program, const QStringList& args) {
  // The editors find their data from their own folder, so they start there.
  return QProcess::startDetached(program, args, QFileInfo(program).absolutePath());
}

bool TProgramLauncher::OpenUrl(const QUrl& url) {
  return QDesktopServices::openUrl(url);
}

}  // namespace zvk
