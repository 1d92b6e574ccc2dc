// Presses Enter on every message window that opens while it lives, as a user who reads nothing
// and presses Enter does: the real window is shown (no answer hook), so what Enter does is the
// window's default button.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include "MessageWindow.h"

namespace zvk::test {

struct EnterOnMessages {
  // Takes off any answer hook a fixture installed; the fixture's own destructor clears it anyway.
  EnterOnMessages() {
    TmessageWindow::SetAnswerHook({});
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      auto* window = qobject_cast<TmessageWindow*>(QApplication::activeModalWidget());
      // A window is pressed once; the next one may be built at the same address.
      if (!window || window->property("zvkEnterPressed").toBool()) return;
      window->setProperty("zvkEnterPressed", true);
      Titles << window->windowTitle();
      Answers << window->btOK->text() + "/" + window->btCancel->text();
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(window, &enter);
    });
    timer.start();
  }
  QTimer timer;
  QStringList Titles;   // the captions of the windows Enter was pressed on, in order
  QStringList Answers;  // their two buttons' captions, "OK/No"
};

}  // namespace zvk::test
