// Closes the card details window that the simulator opens modally at a card's end, for the window
// tests and the benchmarks that play a card through to its end without anyone to close it.
#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>

#include "CardDetails.h"

namespace zvk::test {

// Closes every card details window that opens modally (the card's end opens one once its tick
// has returned, inside whatever event loop runs next) and counts them, so nothing waits on it.
struct CardDetailsCloser {
  CardDetailsCloser() {
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      if (auto* d = qobject_cast<simulator::TfCardDetails*>(QApplication::activeModalWidget())) {
        ++Closed;
        d->reject();
      }
    });
    timer.start();
  }
  QTimer timer;
  int Closed = 0;
};

}  // namespace zvk::test
