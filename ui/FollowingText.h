// A read-only text appended line by line that follows its newest line (the play-by-play of the
// arena and of the viewers, the trace log's memo). Once the reader scrolls up it stays where they
// left it, however much is appended, until they scroll back down to the last line.
#pragma once

#include <QPlainTextEdit>

namespace zvk {

class TFollowingText : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TFollowingText(QWidget* parent = nullptr);

  // Appends lines (one block each); the view follows them unless the reader scrolled up.
  void AppendLines(const QStringList& lines);
  // The whole text at once, shown from its first line (a finished fight is read from the start).
  void SetLines(const QStringList& lines);
  // Whether the view follows the newest line.
  bool Following() const { return following_; }

 private:
  void ScrollToEnd();

  bool following_ = true;
  bool scrolling_ = false;  // the view moving itself, not the reader
};

}  // namespace zvk
