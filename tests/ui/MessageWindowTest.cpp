/*
 * Drives TmessageWindow through its static Show, which runs the window modally and returns the
 * chosen answer. ShowAndAct queues a zero-delay timer before calling Show. The timer fires inside
 * the modal loop, finds the window as the active modal widget, and lets the test inspect it and
 * press a button, which ends Show. The fixture points icons at the shipped images before each test
 * and clears the static hooks after it. Other tests cover default buttons on Enter, icon paths by
 * kind, refusal of kind 2, hooks that answer without a window, copying, and long texts.
 */
#include "MessageWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>

#include "PictureCache.h"
#include "TempDir.h"

namespace zvk {
namespace {

// Ends with a slash, so an icon path compares as kImages plus a file name.
const std::string kImages = std::string(ZVK_DATA_ROOT) + "/Utils/Images/";

class MessageWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { TmessageWindow::SetImagesDir(kImages); }
  void TearDown() override {
    // The hooks are static; clearing them keeps one test's answer hook from answering the next
    // test's Show without opening a window.
    TmessageWindow::SetAnswerHook(nullptr);
    TmessageWindow::SetTraceHook(nullptr);
  }

  // Runs act on the window once it is open and returns what Show returned.
  int ShowAndAct(std::function<void(TmessageWindow&)> act, int kind = 0, bool yesNo = false,
                 bool copyButton = false, const QString& text = QStringLiteral("Saved.")) {
    // The timer runs inside Show's modal loop, before ShowAndAct returns, so the captured act is
    // still alive when it is called.
    QTimer::singleShot(0, [&] {
      auto* window = qobject_cast<TmessageWindow*>(QApplication::activeModalWidget());
      ASSERT_NE(window, nullptr);
      act(*window);
    });
    return TmessageWindow::Show(nullptr, QStringLiteral("Rostel"), text, kind, yesNo, copyButton);
  }
};

TEST_F(MessageWindowTest, ResultsOfTheButtonsAndTheCloseBox) {
  struct Case {
    bool yesNo;
    std::function<void(TmessageWindow&)> act;
    int result;
  } cases[] = {
      {false, [](TmessageWindow& w) { w.btOK->click(); }, 6},
      {true, [](TmessageWindow& w) { w.btOK->click(); }, 6},
      {true, [](TmessageWindow& w) { w.btCancel->click(); }, 7},
      {true, [](TmessageWindow& w) { w.close(); }, 2},   // the close box
      {true, [](TmessageWindow& w) { w.reject(); }, 2},  // Escape
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShowAndAct(c.act, 0, c.yesNo), c.result);
}

TEST_F(MessageWindowTest, ShowsCaptionTextIconAndTheButtonsAsked) {
  // An error with one button: No and the copy button are hidden, and the icon is loaded from the
  // images folder.
  ShowAndAct(
      [](TmessageWindow& w) {
        EXPECT_EQ(w.windowTitle(), "Rostel");
        EXPECT_EQ(w.mMessage->toPlainText(), "Could not save Jos\u00E9.txt.");
        EXPECT_TRUE(w.mMessage->isReadOnly());
        EXPECT_EQ(w.btOK->text(), "OK");
        EXPECT_TRUE(w.btOK->isVisible());
        EXPECT_FALSE(w.btCancel->isVisible());
        EXPECT_FALSE(w.TeButton1->isVisible());
        EXPECT_FALSE(w.imMessage->pixmap().isNull());
        w.btOK->click();
      },
      TmessageWindow::mkError, false, false, QStringLiteral("Could not save Jos\u00E9.txt."));
  // Yes/no with the copy button: the second button reads "No", and the copy button shows with its
  // tooltip.
  ShowAndAct(
      [](TmessageWindow& w) {
        EXPECT_EQ(w.btCancel->text(), "No");
        EXPECT_TRUE(w.btCancel->isVisible());
        EXPECT_TRUE(w.TeButton1->isVisible());
        EXPECT_EQ(w.TeButton1->toolTip(), "Copy Message");
        w.btOK->click();
      },
      TmessageWindow::mkSuccess, true, true);
}

TEST_F(MessageWindowTest, AQuestionWhoseOKDestroysFilesAnswersNoOnEnter) {
  const struct {
    bool yesNo;
    int defaultAnswer;
    int onEnter;
  } cases[] = {
      {true, TmessageWindow::mrNo, TmessageWindow::mrNo},
      {true, TmessageWindow::mrOK, TmessageWindow::mrOK},
      {false, TmessageWindow::mrNo, TmessageWindow::mrOK}};  // a message without "No" has only OK
  // defaultAnswer picks the button Enter presses; mrNo makes the No button default. Without yes/no
  // there is no No button, so Enter gives mrOK and LastDefaultAnswer reports 6 rather than the
  // mrNo asked for.
  for (const auto& c : cases) {
    QTimer::singleShot(0, [&] {
      auto* window = qobject_cast<TmessageWindow*>(QApplication::activeModalWidget());
      ASSERT_NE(window, nullptr);
      EXPECT_EQ(window->btCancel->isDefault(), c.onEnter == TmessageWindow::mrNo);
      EXPECT_EQ(window->btOK->isDefault(), c.onEnter == TmessageWindow::mrOK);
      // Return is sent to the window itself, so it reaches whichever button is default.
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(window, &enter);
    });
    EXPECT_EQ(TmessageWindow::Show(nullptr, QStringLiteral("Delete"), QStringLiteral("Sure?"), 0,
                                   c.yesNo, false, c.defaultAnswer),
              c.onEnter);
    EXPECT_EQ(TmessageWindow::LastDefaultAnswer(), c.yesNo ? c.defaultAnswer : 6);
  }
}

TEST_F(MessageWindowTest, IconPathsByKind) {
  // Only kinds 0, 1 and 3 have an icon; kind 2 and kinds out of range give an empty path.
  EXPECT_EQ(TmessageWindow::GetIconPath(0), kImages + "Warning.png");
  EXPECT_EQ(TmessageWindow::GetIconPath(1), kImages + "Error.png");
  EXPECT_EQ(TmessageWindow::GetIconPath(3), kImages + "Success.png");
  for (int kind : {2, -1, 4})
    EXPECT_EQ(TmessageWindow::GetIconPath(kind), "") << kind;
}

TEST_F(MessageWindowTest, KindTwoIsRefusedBeforeAnythingIsShownOrTraced) {
  int traced = 0, answered = 0;
  TmessageWindow::SetTraceHook([&](const std::string&, const std::string&) { ++traced; });
  TmessageWindow::SetAnswerHook([&](const QString&, const QString&, int) { return ++answered; });
  // Kind 2 throws std::invalid_argument before either hook runs, so neither counter moves.
  EXPECT_THROW(TmessageWindow::Show(nullptr, "t", "x", 2), std::invalid_argument);
  EXPECT_EQ(traced, 0);
  EXPECT_EQ(answered, 0);
}

TEST_F(MessageWindowTest, AMissingIconStillShowsTheMessage) {
  test::TempDir empty;
  // An empty folder holds no icons: the pixmap stays null, yet the text shows and OK still gives
  // the usual result.
  TmessageWindow::SetImagesDir(empty.Folder());
  const int result = ShowAndAct([](TmessageWindow& w) {
    EXPECT_TRUE(w.imMessage->pixmap().isNull());
    EXPECT_EQ(w.mMessage->toPlainText(), "Saved.");
    w.btOK->click();
  });
  EXPECT_EQ(result, 6);
}

TEST_F(MessageWindowTest, CopyButtonPutsTheWholeTextOnTheClipboard) {
  ShowAndAct(
      [](TmessageWindow& w) {
        // Cleared first so that text left on the clipboard earlier cannot satisfy the check.
        QApplication::clipboard()->clear();
        w.TeButton1->click();
        EXPECT_EQ(QApplication::clipboard()->text(), "Line one\nLine two");
        // The copy takes the whole text without leaving a selection in the message box.
        EXPECT_FALSE(w.mMessage->textCursor().hasSelection());
        w.btOK->click();
      },
      1, false, true, QStringLiteral("Line one\nLine two"));
}

TEST_F(MessageWindowTest, HooksAnswerAndTraceWithoutAWindow) {
  std::vector<std::pair<std::string, std::string>> traced;
  TmessageWindow::SetTraceHook(
      [&](const std::string& tag, const std::string& text) { traced.emplace_back(tag, text); });
  QStringList asked;
  TmessageWindow::SetAnswerHook([&](const QString& title, const QString& text, int kind) {
    asked << QStringLiteral("%1|%2|%3").arg(title, text).arg(kind);
    return TmessageWindow::mrNo;
  });
  // With an answer hook set, Show returns the hook's answer and opens no window, so no timer is
  // needed. The hook receives title, text and kind, here 0 for a warning and 3 for a success.
  EXPECT_EQ(TmessageWindow::Show(nullptr, "Kelmark", QStringLiteral("Delete Jos\u00E9?"),
                                 TmessageWindow::mkWarning, true),
            TmessageWindow::mrNo);
  EXPECT_EQ(TmessageWindow::Show(nullptr, "Kelmark", "Saved.", TmessageWindow::mkSuccess),
            TmessageWindow::mrNo);
  EXPECT_EQ(asked,
            (QStringList{QStringLiteral("Kelmark|Delete Jos\u00E9?|0"), "Kelmark|Saved.|3"}));
  // One trace per Show, tagged by yes/no or plain message. The accented letter arrives as the
  // single byte 0xE9, not as UTF-8.
  ASSERT_EQ(traced.size(), 2u);
  EXPECT_EQ(traced[0],
            (std::pair<std::string, std::string>{"ShowYesNoMessage", "Delete Jos\xE9?"}));
  EXPECT_EQ(traced[1], (std::pair<std::string, std::string>{"ShowMessage", "Saved."}));
}

TEST_F(MessageWindowTest, LongTextsScrollInsteadOfGrowingPastTheScreen) {
  QString longText;
  // 200 lines would make a window far taller than 600 pixels if it grew to fit them all.
  for (int i = 0; i < 200; ++i)
    longText += QStringLiteral("State line %1\n").arg(i);
  ShowAndAct(
      [](TmessageWindow& w) {
        EXPECT_LE(w.height(), 600);
        w.btOK->click();
      },
      1, false, false, longText);
}

// A path has no blank to break at: it wraps and the whole of it shows, with no sideways scrolling.
TEST_F(MessageWindowTest, ALongPathWrapsInsteadOfScrollingSideways) {
  const QString path = QStringLiteral("File saved /home/someone/games/mma/ZVK-data-root/Custom/") +
                       QString(60, QLatin1Char('x')) + QStringLiteral(" 12-03-2026 21-15.txt");
  ShowAndAct(
      [](TmessageWindow& w) {
        auto* text = w.findChild<QPlainTextEdit*>(QStringLiteral("mMessage"));
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->horizontalScrollBar()->isVisible());
        EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
        // With wrapping and no sideways scrolling, a vertical maximum of 0 means the wrapped text
        // fits the box in full.
        EXPECT_EQ(text->verticalScrollBar()->maximum(), 0);  // every line shows
        w.btOK->click();
      },
      1, false, true, path);
}

}  // namespace
}  // namespace zvk
