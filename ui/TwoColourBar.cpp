/*
 * Paints a progress bar whose chunk is a left-to-right gradient set through a small style sheet,
 * while everything else comes from the style. The text is drawn twice, clipped once to the filled
 * part and once to the rest, in a different colour each time.
 */
#include "TwoColourBar.h"

#include <QPainter>
#include <QStyleOptionProgressBar>

namespace zvk {

TTwoColourBar::TTwoColourBar(const QColor& startColour, const QColor& endColour, QWidget* parent)
    : QProgressBar(parent), start_(startColour), end_(endColour) {
  setTextVisible(true);
  UpdateSheet();
}

// Only the chunk is styled here, so everything else of the bar cascades from the skin.
void TTwoColourBar::UpdateSheet() {
  setStyleSheet(
      QStringLiteral("QProgressBar::chunk { border-radius: 2px; background-color: "
                     "qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 %1, stop: 1 %2); }")
          .arg(start_.name(QColor::HexRgb), end_.name(QColor::HexRgb)));
}

void TTwoColourBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionProgressBar option;
  initStyleOption(&option);
  const bool showText = option.textVisible && !option.text.isEmpty();
  // The style draws the bar without its text, so the text can be drawn here in two colours.
  option.textVisible = false;
  style()->drawControl(QStyle::CE_ProgressBar, &option, &p, this);
  if (!showText) return;

  const double span = double(maximum()) - minimum();
  // A zero or negative range counts as empty. The range 0..200 at value 50 fills a quarter of the
  // width.
  const double fraction = span > 0 ? std::clamp((value() - minimum()) / span, 0.0, 1.0) : 0.0;
  QRect filled = rect();
  filled.setWidth(qRound(width() * fraction));
  const QColor middle =
      QColor::fromRgbF((start_.redF() + end_.redF()) / 2, (start_.greenF() + end_.greenF()) / 2,
                       (start_.blueF() + end_.blueF()) / 2);
  // This is the Rec. 601 luma of the gradient's middle colour; below 0.55 the fill is dark enough
  // for white text.
  const double luminance = 0.299 * middle.redF() + 0.587 * middle.greenF() + 0.114 * middle.blueF();
  p.save();
  p.setClipRect(filled);
  p.setPen(luminance < 0.55 ? Qt::white : Qt::black);
  p.drawText(rect(), Qt::AlignCenter, option.text);
  p.restore();
  p.setClipRegion(QRegion(rect()).subtracted(filled));
  p.setPen(palette().color(QPalette::Text));
  p.drawText(rect(), Qt::AlignCenter, option.text);
}

}  // namespace zvk
