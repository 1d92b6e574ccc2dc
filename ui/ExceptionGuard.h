// The programs' last line against errors: an exception thrown in a slot, an event handler or a
// timer tick reaches the program's own error handler (stop the clock, log, show the "Error" box)
// instead of ending the program.
#pragma once

#include <QApplication>
#include <QString>
#include <functional>

namespace zvk {

using TErrorHandler = std::function<void(const QString& message)>;

// The program's handler. Without one, exceptions pass on as they would without the guard.
void SetErrorHandler(TErrorHandler handler);

// Runs the handler for the exception being handled (call inside a catch block): the what() text
// of a std::exception (Windows-1252) or "Unknown error." for anything else. Rethrows it when no
// handler is set. An exception thrown by the handler itself is written to stderr and dropped, so
// a failing handler cannot loop.
void HandleCurrentException();

// The QApplication every program runs: each event and slot call is guarded.
class TGuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override;
};

// Runs f; an exception it throws goes to the handler. True when f finished without one. For code
// that runs outside the event dispatch (before the event loop starts, or called directly).
template <typename F>
bool GuardCall(F&& f) {
  try {
    std::forward<F>(f)();
    return true;
  } catch (...) {
    HandleCurrentException();
    return false;
  }
}

}  // namespace zvk
