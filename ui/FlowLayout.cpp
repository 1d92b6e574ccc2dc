/*
 * Lays out a list of owned layout items in wrapping rows. Arrange is the single routine behind
 * both measuring and placing. heightForWidth and sizeHint call it only to measure, while
 * setGeometry calls it to move the items as well. Items whose isEmpty is true (hidden widgets) are
 * left out everywhere, so they take up neither space nor a gap. Adding or taking an item
 * invalidates the layout, so Qt asks for the sizes again.
 */
#include "FlowLayout.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace zvk {

TFlowLayout::TFlowLayout(QWidget* parent, bool uniformColumns)
    : QLayout(parent), uniform_(uniformColumns) {}

TFlowLayout::~TFlowLayout() {
  // The layout owns its items and deletes them; deleting a widget item does not delete its widget.
  while (QLayoutItem* item = takeAt(0))
    delete item;
}

void TFlowLayout::addItem(QLayoutItem* item) {
  items_.append(item);
  invalidate();
}

int TFlowLayout::count() const {
  return static_cast<int>(items_.size());
}

QLayoutItem* TFlowLayout::itemAt(int index) const {
  return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* TFlowLayout::takeAt(int index) {
  if (index < 0 || index >= items_.size()) return nullptr;
  QLayoutItem* item = items_.takeAt(index);
  invalidate();
  return item;
}

Qt::Orientations TFlowLayout::expandingDirections() const {
  // Never asks for more room than its hints; the parent's layout decides any spare space.
  return {};
}

int TFlowLayout::HorizontalGap() const {
  if (spacing() >= 0) return spacing();
  const QWidget* parent = parentWidget();
  // Without a parent widget there is no style to ask, so 6 pixels.
  return parent ? parent->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, parent)
                : 6;
}

int TFlowLayout::VerticalGap() const {
  if (spacing() >= 0) return spacing();
  const QWidget* parent = parentWidget();
  return parent ? parent->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, parent)
                : 6;
}

QList<QLayoutItem*> TFlowLayout::VisibleItems() const {
  QList<QLayoutItem*> visible;
  for (QLayoutItem* item : items_)
    if (!item->isEmpty()) visible.append(item);
  return visible;
}

int TFlowLayout::heightForWidth(int width) const {
  // A rectangle of height 0 is enough, since Arrange only reads the width and the top.
  return Arrange(QRect(0, 0, width, 0), false);
}

QSize TFlowLayout::minimumSize() const {
  // As narrow as the widest item: everything else wraps.
  QSize size;
  for (QLayoutItem* item : VisibleItems())
    size = size.expandedTo(item->minimumSize());
  const QMargins m = contentsMargins();
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize TFlowLayout::sizeHint() const {
  // One row of every item at its preferred size, or of the preferred number of columns.
  const QList<QLayoutItem*> visible = VisibleItems();
  int width = 0;
  int cell = 0;
  for (QLayoutItem* item : visible)
    cell = std::max(cell, item->sizeHint().width());
  int columns = static_cast<int>(visible.size());
  // A cap only: with 3 items and 5 preferred columns the hint is one row of 3.
  if (uniform_ && preferredColumns_ > 0) columns = std::min(columns, preferredColumns_);
  for (int i = 0; i < columns; ++i)
    width += uniform_ ? cell : visible[i]->sizeHint().width();
  if (columns > 0) width += HorizontalGap() * (columns - 1);
  const QMargins m = contentsMargins();
  // The height that the hinted width needs, so a hint of fewer columns than items gives more than
  // one row.
  const int height = heightForWidth(width + m.left() + m.right());
  return QSize(width + m.left() + m.right(), height);
}

void TFlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, true);
}

int TFlowLayout::Arrange(const QRect& rect, bool apply) const {
  const QMargins m = contentsMargins();
  const QRect area = rect.marginsRemoved(m);
  const int gapX = HorizontalGap();
  const int gapY = VerticalGap();
  const QList<QLayoutItem*> visible = VisibleItems();
  // Nothing visible: only the vertical margins.
  if (visible.isEmpty()) return m.top() + m.bottom();

  // Uniform cells: as many columns of the widest preferred width as fit, then the cells share
  // the whole width.
  int columns = 0;
  int cellWidth = 0;
  if (uniform_) {
    int preferred = 0;
    int least = 0;
    for (QLayoutItem* item : visible) {
      preferred = std::max(preferred, item->sizeHint().width());
      least = std::max(least, item->minimumSize().width());
    }
    preferred = std::max(preferred, least);
    // Each column needs its width plus one gap, and the last gap is given back. Example: width
    // 500, gap 10, widest preferred 110 gives 510 / 120 = 4 columns.
    columns = std::max(1, (area.width() + gapX) / std::max(1, preferred + gapX));
    columns = std::min(columns, static_cast<int>(visible.size()));
    // The columns share what the gaps leave: (500 - 3 * 10) / 4 = 117 per cell, but never less
    // than the widest minimum, even if the row then runs past the edge.
    cellWidth = std::max(least, (area.width() - gapX * (columns - 1)) / columns);
  }

  int x = area.x();
  int y = area.y();
  int rowHeight = 0;
  int inRow = 0;
  QList<QPair<QLayoutItem*, QRect>> row;
  // The row's height is known only once the row is complete, so its items are placed together
  // then, each as tall as the row's tallest.
  const auto placeRow = [&] {
    if (!apply) return;
    for (const auto& [item, r] : row)
      item->setGeometry(QRect(r.x(), r.y(), r.width(), rowHeight));
  };
  for (QLayoutItem* item : visible) {
    const QSize hint = item->sizeHint().expandedTo(item->minimumSize());
    // Never wider than the area (at least 1 pixel), then raised to the item's minimum.
    int width = uniform_ ? cellWidth : std::min(hint.width(), std::max(area.width(), 1));
    width = std::max(width, item->minimumSize().width());
    // Uniform rows break by count. Free rows break when the item passes the right edge, but never
    // before the first item of a row, so an item wider than the area gets a row of its own.
    const bool full = uniform_ ? inRow == columns : inRow > 0 && x + width > area.right() + 1;
    if (full) {
      placeRow();
      row.clear();
      x = area.x();
      y += rowHeight + gapY;
      rowHeight = 0;
      inRow = 0;
    }
    row.append({item, QRect(x, y, width, hint.height())});
    rowHeight = std::max(rowHeight, hint.height());
    x += width + gapX;
    ++inRow;
  }
  // The last row has no following item to trigger its placement.
  placeRow();
  // Measured from the rect's top, so the top margin is included, and the bottom margin is added to
  // it.
  return y + rowHeight - rect.y() + m.bottom();
}

}  // namespace zvk
