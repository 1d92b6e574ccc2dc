#include "FollowingText.h"

#include <QScrollBar>

namespace zvk {

TFollowingText::TFollowingText(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  QScrollBar* bar = verticalScrollBar();
  // The reader's position decides: at the last line the view follows, anywhere above it stays.
  connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
    if (!scrolling_) following_ = value >= bar->maximum();
  });
  // The range grows after an append once the text is laid out; a following view goes along.
  connect(bar, &QScrollBar::rangeChanged, this, [this](int, int) {
    if (following_) ScrollToEnd();
  });
}

void TFollowingText::ScrollToEnd() {
  QScrollBar* bar = verticalScrollBar();
  scrolling_ = true;
  bar->setValue(bar->maximum());
  scrolling_ = false;
}

void TFollowingText::AppendLines(const QStringList& lines) {
  if (lines.isEmpty()) return;
  const bool follow = following_;
  // appendPlainText scrolls only while its scroll bar is already shown, so the first overflow
  // would leave the view at the top for good: the view scrolls itself.
  scrolling_ = true;
  appendPlainText(lines.join(QLatin1Char('\n')));
  scrolling_ = false;
  following_ = follow;
  if (following_) ScrollToEnd();
}

void TFollowingText::SetLines(const QStringList& lines) {
  scrolling_ = true;
  setPlainText(lines.join(QLatin1Char('\n')));
  verticalScrollBar()->setValue(0);
  scrolling_ = false;
  following_ = verticalScrollBar()->maximum() == 0;
}

}  // namespace zvk
