// The message window every program shows its messages, errors and questions in: a caption, a
// read-only text, an icon and "OK", with "No" for questions and, in the simulator, a small button
// that copies the text.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <string>

#include "MessageKinds.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace zvk {

class TmessageWindow : public QDialog {
  Q_OBJECT

 public:
  // The kinds (mkWarning, mkError, mkSuccess) and answers (mrOK, mrNo, mrCancel).
  using enum TMessageKind;
  using enum TMessageAnswer;

  using TAnswerHook = std::function<int(const QString& title, const QString& text, int kind)>;
  // Tag ("ShowMessage" or "ShowYesNoMessage") and text, Windows-1252, for the editors' trace log.
  using TTraceHook = std::function<void(const std::string& tag, const std::string& text)>;

  // Shows the message modally and returns how it was closed. A kind other than 0, 1 and 3 throws
  // std::invalid_argument before anything is shown or traced. A missing icon shows the message
  // without one: the message matters more than its picture, and an "Error" box that could not
  // open for want of its icon would hide the very error it reports. defaultAnswer mrNo makes "No"
  // the button that Enter presses, for a question whose "OK" destroys the user's files.
  // okText and noText, when given, name the two answers for what they do ("Replace", "Cancel").
  static int Show(QWidget* parent, const QString& title, const QString& text, int kind,
                  bool yesNo = false, bool copyButton = false, int defaultAnswer = mrOK,
                  const QString& okText = {}, const QString& noText = {});
  // The defaultAnswer of the last Show: the tests' view of the button Enter presses, as a question
  // answered through the hook opens no window (no program asks).
  static int LastDefaultAnswer();
  // The captions of the last Show's buttons, "OK" alone for a message ("OK", "No" by default).
  static QStringList LastAnswers();

  // The folder of "Warning.png", "Error.png" and "Success.png" (the file system's bytes, as every
  // path of the model).
  static void SetImagesDir(const std::string& imagesDir);
  // "Warning.png", "Error.png" or "Success.png" of the images folder; empty for any other kind.
  static std::string GetIconPath(int kind);

  // While set, Show traces and then returns the hook's answer without opening a window (tests).
  static void SetAnswerHook(TAnswerHook hook);
  // While set, Show passes each message to it once its kind is known good (the editors' log).
  static void SetTraceHook(TTraceHook hook);

  TmessageWindow(QWidget* parent, const QString& title, const QString& text, int kind, bool yesNo,
                 bool copyButton, int defaultAnswer = mrOK, const QString& okText = {},
                 const QString& noText = {});

  void reject() override;  // the close box and Escape give 2

  QLabel* imMessage;
  QPlainTextEdit* mMessage;
  QPushButton* btOK;
  QPushButton* btCancel;
  QToolButton* TeButton1;

 private:
  void btOKClick();
  void btCancelClick();
  void TeButton1Click();
};

// The editors' question before unsaved edits are dropped: "<who> has changes that are not saved.
// Discard them?", answered "Discard" or "Cancel", Cancel on Enter; true when they may go.
bool AskDiscardChanges(QWidget* parent, const QString& who);

}  // namespace zvk
