#include "DecimalSpinBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

namespace zvk {
namespace {

// Types text into the box as a user does, key by key over what it showed, then presses Enter.
void Type(TDecimalSpinBox& box, const QString& text) {
  box.selectAll();
  for (const QChar c : text) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &key);
  }
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&box, &enter);
}

// A dot is the decimal separator as much as the comma: the fraction is never dropped and the
// value never read as thousands.
TEST(DecimalSpinBox, TakesTheDotAndTheCommaAsTheDecimalSeparator) {
  const struct {
    const char* typed;
    double value;
    const char* shown;
  } cases[] = {
      {"62.5", 62.5, "62,50"},   {"62,5", 62.5, "62,50"}, {"7", 7.0, "7,00"},
      {"12.25", 12.25, "12,25"}, {"0.75", 0.75, "0,75"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TDecimalSpinBox box;
    box.setDecimals(2);
    box.setRange(0.0, 100.0);
    box.setValue(50.0);
    box.show();
    box.setFocus();
    Type(box, QString::fromLatin1(c.typed));
    EXPECT_DOUBLE_EQ(box.value(), c.value);
    EXPECT_EQ(box.text(), QString::fromLatin1(c.shown));
  }
}

}  // namespace
}  // namespace zvk
