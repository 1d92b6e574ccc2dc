/*
 * Paints a QLabel's text cut down with a right-hand ellipsis and answers hint requests with the
 * whole text while it is cut. ShownText is the one measure that painting, IsElided and HintText
 * all share: the text elided to the contents rectangle less the margin. The size hints ask for the
 * full width but settle for a few characters.
 */
#include "ElidedLabel.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

namespace zvk {

TElidedLabel::TElidedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  // Eliding measures the raw characters, so markup would be counted as text.
  setTextFormat(Qt::PlainText);
}

QString TElidedLabel::ShownText() const {
  const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  // A label squeezed below its margins gives a negative width; 0 elides the text down to the
  // ellipsis.
  return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(area.width(), 0));
}

QString TElidedLabel::HintText() const {
  if (!IsElided()) return toolTip();
  return toolTip().isEmpty() ? text() : text() + QLatin1Char('\n') + toolTip();
}

QSize TElidedLabel::minimumSizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  const QMargins m = contentsMargins();
  // The whole text when it is shorter than six "n"s and an ellipsis, so a short name such as "Ann"
  // asks for no more than its own width.
  const int width =
      std::min(metrics.horizontalAdvance(text()),
               metrics.horizontalAdvance(QString(kLeastCharacters, QLatin1Char('n')) + u'\u2026'));
  return QSize(width + m.left() + m.right() + 2 * margin(),
               metrics.height() + m.top() + m.bottom() + 2 * margin());
}

QSize TElidedLabel::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  const QMargins m = contentsMargins();
  return QSize(metrics.horizontalAdvance(text()) + m.left() + m.right() + 2 * margin(),
               metrics.height() + m.top() + m.bottom() + 2 * margin());
}

bool TElidedLabel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const QString hint = HintText();
    if (hint.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), hint, this);
    // The event is taken here, so QLabel never shows its own hint over this one; an empty hint
    // hides any hint still shown.
    return true;
  }
  return QLabel::event(event);
}

void TElidedLabel::paintEvent(QPaintEvent* event) {
  // A style sheet may give the label a frame or a background: those are the frame's to draw.
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  QStyleOption option;
  option.initFrom(this);
  style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()),
                        option.palette, isEnabled(), ShownText(), foregroundRole());
}

}  // namespace zvk
