/*
 * Shows modal messages and questions through one dialog class. Its static entry point Show checks
 * the kind, records the default answer and the button captions, then either hands the message to a
 * test hook or builds and runs the dialog. One function-local hooks record holds the images
 * folder, both hooks and the last Show's answers, and every static method shares it. The button
 * slots end the dialog with mrOK, mrNo or mrCancel, which Show returns.
 */
#include "MessageWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "Paths.h"
#include "PictureCache.h"
#include "Text1252.h"

namespace zvk {
namespace {

struct TMessageHooks {
  std::string ImagesDir;
  TmessageWindow::TAnswerHook Answer;
  TmessageWindow::TTraceHook Trace;
  int LastDefault = TmessageWindow::mrOK;
  QStringList LastAnswers;
};

TMessageHooks& Hooks() {
  static TMessageHooks hooks;
  return hooks;
}

constexpr int kTextWidth = 380;      // wide enough for a sentence per line, in device-independent
constexpr int kMaxTextHeight = 320;  // pixels, so the window scales with the screen

}  // namespace

int TmessageWindow::Show(QWidget* parent, const QString& title, const QString& text, int kind,
                         bool yesNo, bool copyButton, int defaultAnswer, const QString& okText,
                         const QString& noText) {
  // An empty icon path is the only sign of an unknown kind, so this check comes first and nothing
  // below is recorded or traced for such a kind.
  if (GetIconPath(kind).empty())
    throw std::invalid_argument("There is no message kind " + std::to_string(kind) + ".");
  // Recorded before the hook is asked, so a test that answers through the hook can still read the
  // default and the captions. A plain message always reports mrOK, because the constructor ignores
  // defaultAnswer unless yesNo is set.
  Hooks().LastDefault = yesNo ? defaultAnswer : mrOK;
  Hooks().LastAnswers = QStringList{okText.isEmpty() ? tr("OK") : okText};
  if (yesNo) Hooks().LastAnswers << (noText.isEmpty() ? tr("No") : noText);
  if (Hooks().Trace) Hooks().Trace(yesNo ? "ShowYesNoMessage" : "ShowMessage", FromQString(text));
  if (Hooks().Answer) return Hooks().Answer(title, text, kind);
  TmessageWindow window(parent, title, text, kind, yesNo, copyButton, defaultAnswer, okText,
                        noText);
  // exec returns the code that the button slots or reject pass to done.
  return window.exec();
}

int TmessageWindow::LastDefaultAnswer() {
  return Hooks().LastDefault;
}

QStringList TmessageWindow::LastAnswers() {
  return Hooks().LastAnswers;
}

void TmessageWindow::SetImagesDir(const std::string& imagesDir) {
  Hooks().ImagesDir = AsFolder(imagesDir);
}

std::string TmessageWindow::GetIconPath(int kind) {
  const char* name = kind == mkWarning   ? "Warning.png"
                     : kind == mkError   ? "Error.png"
                     : kind == mkSuccess ? "Success.png"
                                         : nullptr;
  return name ? JoinPath(Hooks().ImagesDir, name) : std::string();
}

void TmessageWindow::SetAnswerHook(TAnswerHook hook) {
  Hooks().Answer = std::move(hook);
}

void TmessageWindow::SetTraceHook(TTraceHook hook) {
  Hooks().Trace = std::move(hook);
}

TmessageWindow::TmessageWindow(QWidget* parent, const QString& title, const QString& text, int kind,
                               bool yesNo, bool copyButton, int defaultAnswer,
                               const QString& okText, const QString& noText)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("messageWindow"));
  setWindowTitle(title);

  imMessage = new QLabel(this);
  imMessage->setObjectName(QStringLiteral("imMessage"));
  imMessage->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  // For a missing icon file the cache returns a null pixmap, so the label simply stays empty.
  imMessage->setPixmap(TPictureCache::Get(GetIconPath(kind)));

  mMessage = new QPlainTextEdit(this);
  mMessage->setObjectName(QStringLiteral("mMessage"));
  mMessage->setReadOnly(true);
  mMessage->setFrameShape(QFrame::NoFrame);
  // A path has no blanks to break at: it wraps where it must instead of scrolling sideways.
  mMessage->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  mMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mMessage->setPlainText(text);
  mMessage->setFocusPolicy(Qt::ClickFocus);
  // Borderless on the window's own background, as a text and not as an input box.
  QPalette memo = mMessage->palette();
  memo.setColor(QPalette::Base, memo.color(QPalette::Window));
  mMessage->setPalette(memo);
  // Measures the wrapped text at the box's width less 12 pixels, in a very tall rectangle so that
  // height never limits the measurement.
  const QRect needed = mMessage->fontMetrics().boundingRect(
      QRect(0, 0, kTextWidth - 12, 100000), Qt::TextWordWrap | Qt::TextWrapAnywhere, text);
  mMessage->setFixedWidth(kTextWidth);
  // Two extra text lines are added and the result is held to 60..320. For example, three lines of
  // 16 pixels give 48 + 32 = 80; a long text stops at 320 and scrolls.
  mMessage->setFixedHeight(
      std::clamp(needed.height() + 2 * mMessage->fontMetrics().height(), 60, kMaxTextHeight));

  btOK = new QPushButton(okText.isEmpty() ? tr("OK") : okText, this);
  btOK->setObjectName(QStringLiteral("btOK"));
  btOK->setDefault(true);
  btOK->setAutoDefault(true);
  btCancel = new QPushButton(noText.isEmpty() ? tr("No") : noText, this);
  btCancel->setObjectName(QStringLiteral("btCancel"));
  btCancel->setVisible(yesNo);
  TeButton1 = new QToolButton(this);
  TeButton1->setObjectName(QStringLiteral("TeButton1"));
  TeButton1->setText(tr("Copy"));
  TeButton1->setToolTip(tr("Copy Message"));
  TeButton1->setVisible(copyButton);

  auto* body = new QHBoxLayout;
  body->addWidget(imMessage);
  body->addWidget(mMessage, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(TeButton1);
  buttons->addStretch(1);
  buttons->addWidget(btOK);
  buttons->addWidget(btCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(buttons);
  // The window takes the layout's size and cannot be resized, so the fixed-width text box sets its
  // width.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(btOK, &QPushButton::clicked, this, &TmessageWindow::btOKClick);
  connect(btCancel, &QPushButton::clicked, this, &TmessageWindow::btCancelClick);
  connect(TeButton1, &QToolButton::clicked, this, &TmessageWindow::TeButton1Click);
  setTabOrder(btOK, btCancel);
  setTabOrder(btCancel, TeButton1);
  // Only a question honours mrNo. The default set earlier is moved to the preferred button, and
  // focusing that button makes it the one Enter presses, since both buttons are auto-default.
  QPushButton* preferred = yesNo && defaultAnswer == mrNo ? btCancel : btOK;
  btOK->setDefault(preferred == btOK);
  btCancel->setDefault(preferred == btCancel);
  btCancel->setAutoDefault(true);
  preferred->setFocus();
}

void TmessageWindow::reject() {
  // Escape and the close box give mrCancel, which is kept apart from the No button's mrNo.
  done(mrCancel);
}

void TmessageWindow::btOKClick() {
  done(mrOK);
}

void TmessageWindow::btCancelClick() {
  done(mrNo);
}

void TmessageWindow::TeButton1Click() {
  // Selecting everything lets copy put the whole text on the clipboard. The selection is then
  // dropped so the text does not stay highlighted.
  mMessage->selectAll();
  mMessage->copy();
  QTextCursor cursor = mMessage->textCursor();
  cursor.clearSelection();
  mMessage->setTextCursor(cursor);
}

bool AskDiscardChanges(QWidget* parent, const QString& who) {
  // No is the default, so pressing Enter keeps the changes. Only the Discard button (mrOK) returns
  // true; Cancel, Escape and the close box all return false.
  return TmessageWindow::Show(
             parent, QObject::tr("Unsaved changes"),
             QObject::tr("%1 has changes that are not saved. Discard them?").arg(who),
             TmessageWindow::mkWarning, true, false, TmessageWindow::mrNo, QObject::tr("Discard"),
             QObject::tr("Cancel")) == TmessageWindow::mrOK;
}

}  // namespace zvk
