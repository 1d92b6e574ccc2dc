/*
 * Sends exceptions that escape event dispatch, or GuardCall, to one handler set for the whole
 * program, and turns a message out of whatever was thrown.
 */
#include "ExceptionGuard.h"

#include <cstdio>
#include <exception>

#include "Text1252.h"

namespace zvk {
namespace {

TErrorHandler& Handler() {
  static TErrorHandler handler;
  return handler;
}

QString CurrentMessage() {
  try {
    // Rethrows the exception in flight so its type can be tested; it may only run inside a catch
    // block.
    throw;
  } catch (const std::exception& e) {
    return ToQString(e.what());
  } catch (...) {
    return QObject::tr("Unknown error.");
  }
}

}  // namespace

void SetErrorHandler(TErrorHandler handler) {
  Handler() = std::move(handler);
}

void HandleCurrentException() {
  // No handler: the exception goes on to the caller as if nothing caught it.
  if (!Handler()) throw;
  const QString message = CurrentMessage();
  // A copy: the handler may install another one while it runs.
  TErrorHandler handler = Handler();
  try {
    handler(message);
  } catch (...) {
    const QString failure = CurrentMessage();
    std::fprintf(stderr, "The error handler failed (%s) while handling: %s\n",
                 failure.toLocal8Bit().constData(), message.toLocal8Bit().constData());
  }
}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    HandleCurrentException();
    // Tells Qt that the event was not handled.
    return false;
  }
}

}  // namespace zvk
