// The program block of the simulator ZVK: the guarded application, then the main window, which
// loads the data root it lives in and keeps every shared object until the program ends.
#include <QIcon>
#include <QStyleFactory>

#include "ExceptionGuard.h"
#include "Main.h"
#include "Paths.h"
#include "ScreenFit.h"

int main(int argc, char** argv) {
  zvk::TGuardedApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ZVK"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  zvk::simulator::TForm1 form(zvk::ProgramFolder());
  // A data file the program cannot do without has been reported by name; nothing was written.
  if (form.StartFailed()) return 1;
  // Opened on a screen too small for its chosen size, the window is made to fit it.
  zvk::FitToScreen(form);
  form.show();
  return QApplication::exec();
}
