// The play-by-play follows its newest line until the reader scrolls up, and from where they scroll
// back down to the last line.
#include "FollowingText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <algorithm>

namespace zvk {
namespace {

// Play-by-play as a tick writes it: a few lines, short and long (wrapping), now and then an
// empty one.
QStringList Lines(int from, int count) {
  QStringList lines;
  for (int i = from; i < from + count; ++i) {
    if (i % 7 == 3)
      lines << QString();
    else if (i % 3 == 0)
      lines << QStringLiteral("Exchange %1: a jab.").arg(i);
    else
      lines << QStringLiteral(
                   "Exchange %1: a jab, a cross, a hook to the body, and the other man answers "
                   "with a low kick that wraps the line")
                   .arg(i);
  }
  return lines;
}

// Appends a tick's lines at a time (one to four), with the event loop running between.
void Append(TFollowingText& text, int from, int count) {
  for (int i = from; i < from + count;) {
    const int batch = std::min(1 + i % 4, from + count - i);
    text.AppendLines(Lines(i, batch));
    QApplication::processEvents();
    i += batch;
  }
}

TEST(FollowingTextTest, StaysWhereTheReaderScrolledUntilTheyComeBackDown) {
  TFollowingText text;
  text.resize(320, 120);
  text.show();
  QScrollBar* bar = text.verticalScrollBar();
  Append(text, 0, 60);
  EXPECT_EQ(bar->value(), bar->maximum());
  // Lines appended while the text is not on screen (another page is open) are followed too.
  text.hide();
  Append(text, 60, 30);
  text.show();
  Append(text, 90, 2);
  EXPECT_EQ(bar->value(), bar->maximum());

  bar->setValue(10);  // the reader goes up to read
  Append(text, 92, 40);
  EXPECT_EQ(bar->value(), 10);
  EXPECT_FALSE(text.Following());
  bar->setValue(bar->maximum());  // and back down to the last line
  Append(text, 132, 5);
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_TRUE(text.Following());
  // Emptied for the next fight, it follows again.
  bar->setValue(0);
  text.clear();
  Append(text, 0, 60);
  EXPECT_EQ(bar->value(), bar->maximum());
}

TEST(FollowingTextTest, AWholeTextIsShownFromItsFirstLine) {
  TFollowingText text;
  text.resize(320, 120);
  text.SetLines(Lines(0, 200));
  text.show();
  QApplication::processEvents();
  EXPECT_EQ(text.verticalScrollBar()->value(), 0);
  EXPECT_FALSE(text.Following());
  EXPECT_EQ(text.document()->blockCount(), 200);
}

}  // namespace
}  // namespace zvk
