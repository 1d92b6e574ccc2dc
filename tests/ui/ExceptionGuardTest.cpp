/*
 * Checks that exceptions thrown from event handlers, slots, timers, queued calls and GuardCall
 * reach the handler set with SetErrorHandler, one message each. The fixture installs a handler
 * that collects the messages and removes it after each test. An exception that is not a
 * std::exception arrives as "Unknown error.". A handler that throws is called only once, and with
 * no handler set the exception passes on to the caller.
 */
#include "ExceptionGuard.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>

namespace zvk {
namespace {

// Captures what reaches the handler; removes the handler again when the test ends.
class ExceptionGuardTest : public ::testing::Test {
 protected:
  // Each message is appended, so the tests compare whole lists and can tell one report from two.
  void SetUp() override {
    SetErrorHandler([this](const QString& message) { messages << message; });
  }
  // Clearing the handler keeps this fixture's lambda, which captures this, from outliving the
  // test.
  void TearDown() override { SetErrorHandler(nullptr); }

  QStringList messages;
};

// Throws only for QEvent::User; every other event goes to the base class.
class ThrowingObject : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("event failed");
    return QObject::event(e);
  }
};

// Press and release both land inside the button, so the button emits clicked.
void Click(QPushButton& button) {
  const QPointF at(2, 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, button.mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, button.mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&button, &press);
  QApplication::sendEvent(&button, &release);
}

TEST_F(ExceptionGuardTest, TheApplicationIsGuarded) {
  ASSERT_NE(dynamic_cast<TGuardedApplication*>(qApp), nullptr);
}

TEST_F(ExceptionGuardTest, EventHandlerErrorsReachTheHandler) {
  ThrowingObject object;
  QEvent event(QEvent::User);
  // The guard catches the throw, so sendEvent reports the event as not handled.
  EXPECT_FALSE(QApplication::sendEvent(&object, &event));
  EXPECT_EQ(messages, QStringList{"event failed"});
}

TEST_F(ExceptionGuardTest, SlotErrorsReachTheHandler) {
  QPushButton button(QStringLiteral("Play"));
  button.resize(80, 30);
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] {
    ++clicks;
    throw std::runtime_error("List index out of bounds (3)");
  });
  Click(button);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(messages, QStringList{"List index out of bounds (3)"});
  Click(button);  // the program carries on: the next click runs again
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(messages.size(), 2);
}

TEST_F(ExceptionGuardTest, TimerAndQueuedSlotErrorsReachTheHandler) {
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [] { throw std::runtime_error("tick failed"); });
  timer.start(0);
  // An int is not a std::exception, so its message is expected to be the generic "Unknown error.".
  QMetaObject::invokeMethod(
      qApp, [] { throw 42; }, Qt::QueuedConnection);
  // Waits up to 50 rounds of 20 ms; the timer and the queued call may report in either order,
  // hence the sort below.
  for (int i = 0; i < 50 && messages.size() < 2; ++i)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  messages.sort();
  EXPECT_EQ(messages, (QStringList{"Unknown error.", "tick failed"}));
}

TEST_F(ExceptionGuardTest, GuardCallRoutesErrorsAndTellsWhetherItRanThrough) {
  int runs = 0;
  EXPECT_TRUE(GuardCall([&] { ++runs; }));
  EXPECT_FALSE(GuardCall([] { throw std::runtime_error("'x' is not a valid integer value"); }));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(messages, QStringList{"'x' is not a valid integer value"});
}

TEST_F(ExceptionGuardTest, MessagesAreWindows1252) {
  // The byte 0xE9 must come out as é, so the message is read as Windows-1252 and not as UTF-8.
  GuardCall([] { throw std::runtime_error("Cannot open \"Jos\xE9.txt\""); });
  EXPECT_EQ(messages, QStringList{QStringLiteral("Cannot open \"Jos\u00E9.txt\"")});
}

TEST_F(ExceptionGuardTest, AFailingHandlerDoesNotLoop) {
  int calls = 0;
  SetErrorHandler([&](const QString&) {
    ++calls;
    throw std::runtime_error("the Error box failed too");
  });
  // The handler's own throw must not be fed back to itself, so it counts only one call.
  EXPECT_FALSE(GuardCall([] { throw std::runtime_error("first"); }));
  EXPECT_EQ(calls, 1);
}

TEST_F(ExceptionGuardTest, WithoutAHandlerErrorsPassOn) {
  // With no handler, GuardCall lets the exception escape unchanged.
  SetErrorHandler(nullptr);
  EXPECT_THROW(GuardCall([] { throw std::logic_error("not ours to catch"); }), std::logic_error);
}

}  // namespace
}  // namespace zvk
