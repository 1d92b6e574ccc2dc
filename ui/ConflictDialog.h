// The question a save puts to the user when another program changed the same lines of a file since
// this one read it (model/SharedSave): which files and lines, this program's text and the disk's,
// and "Keep mine" / "Keep theirs"; where the program can give the save up, "Cancel" too. Used by
// the three programs: the simulator at a card's end, after a fight and on closing, the editors on
// Save.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "SharedSave.h"

class QPlainTextEdit;
class QPushButton;

namespace zvk {

// No signals or slots of its own, so no meta-object: tr() is QDialog's.
class TConflictDialog : public QDialog {
 public:
  // Shows the question modally and returns the answer. Closing the window is Cancel where there is
  // a Cancel; where there is none (the simulator closing) only an answer closes it.
  static TMergeChoice Ask(QWidget* parent, const std::vector<TFileConflicts>& conflicts,
                          bool canCancel);
  // A resolver for SaveShared that asks with parent.
  static TConflictResolver Resolver(QWidget* parent, bool canCancel);

  // While set, Ask returns the hook's answer (given the question's text) without a window (tests).
  using TAnswerHook = std::function<TMergeChoice(const QString& text)>;
  static void SetAnswerHook(TAnswerHook hook);

  TConflictDialog(QWidget* parent, const QString& text, bool canCancel);

  void reject() override;

  QPlainTextEdit* mConflicts;
  QPushButton* btKeepMine;
  QPushButton* btKeepTheirs;
  QPushButton* btCancel;

  TMergeChoice Answer() const { return answer_; }

 private:
  TMergeChoice answer_;
  bool canCancel_;
};

}  // namespace zvk
