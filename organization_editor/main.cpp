// Kelmark, the organization editor. Started by the simulator with an organization file's path on
// the command line (a path with blanks may arrive as several arguments), or with none.
#include <QFile>
#include <string>
#include <vector>

#include "ExceptionGuard.h"
#include "KelmarkMain.h"
#include "OrganizationEditing.h"
#include "Paths.h"
#include "ScreenFit.h"

int main(int argc, char** argv) {
  zvk::TGuardedApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Organization Editor"));
  zvk::kelmark::TForm1 form(zvk::ProgramFolder());
  // Opened on a screen too small for its chosen size, the window is made to fit it.
  zvk::FitToScreen(form);
  form.show();
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty()) form.loadOrganizationFromParam(zvk::JoinCommandLine(args));
  return app.exec();
}
