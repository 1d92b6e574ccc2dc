// Rostel2, the fighter editor. It lives in the data root: its own folder is the root.
#include <QStringList>

#include "EditorMain.h"
#include "ExceptionGuard.h"
#include "Paths.h"
#include "ScreenFit.h"

int main(int argc, char** argv) {
  zvk::TGuardedApplication app(argc, argv);
  zvk::rostel::TForm1* window = nullptr;
  // Until the window exists its handler cannot run; errors before that end the program as usual.
  zvk::SetErrorHandler([&window](const QString& message) {
    if (window) window->ApplicationEvents1Exception(message);
  });
  zvk::rostel::TForm1 form(zvk::ProgramFolder());
  window = &form;
  // Opened on a screen too small for its chosen size, the window is made to fit it.
  zvk::FitToScreen(form);
  form.show();
  // A file path holding blanks arrives as several arguments when the caller did not quote it.
  form.StartWithArguments(app.arguments().mid(1));
  return app.exec();
}
