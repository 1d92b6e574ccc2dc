// The play-by-play viewer: one bout's play-by-play (or any list of lines) in a read-only text with
// a popup to save it into the Custom folder, copy the selection or close. Viewers opened for a
// bout are shown without blocking, several at a time, and are freed when closed.
#pragma once

#include <QDialog>
#include <string>

#include "Bout.h"
#include "FollowingText.h"
#include "SplitStrings.h"

class QAction;
class QMenu;
class QPlainTextEdit;

namespace zvk::simulator {

class TfViewFight : public QDialog {
  Q_OBJECT

 public:
  // customDir is the Custom folder that "Save" writes into.
  TfViewFight(QWidget* owner, std::string customDir);

  // A viewer of the bout's play-by-play titled with its "A vs B", shown without blocking and
  // owned by owner; none (null) when the bout has no play-by-play.
  static TfViewFight* OpenBout(QWidget* owner, const TBout& bout, const std::string& customDir);

  // The title of the saved file's name ("A vs B"); the caption stays "PBP Viewer".
  std::string Title;

  void SetLines(const TStrings& lines);
  TStrings Lines() const;
  // The lines a plain text shows (the arena's play-by-play too).
  static TStrings LinesOf(const QPlainTextEdit& text);

  void Save1Click();
  void Copy1Click();
  void Close1Click();

  TFollowingText* reText = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Save1 = nullptr;
  QAction* Copy1 = nullptr;
  QAction* Close1 = nullptr;

 private:
  std::string customDir_;
};

}  // namespace zvk::simulator
