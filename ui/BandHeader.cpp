/*
 * Shows a second, bold header row for a QTableView, in which each section (a "band") spans the
 * columns mapped to it. The constructor builds a one-row model with one column per band. It then
 * watches the table's column header, its scroll bar and its own resize, show and layout events.
 * Layout changes call Relayout, while scrolling only copies the header's offset. Relayout sizes
 * each band to the width of its visible columns, hides empty bands and orders them by where their
 * columns sit. SetBandVisible hides a band's columns in the table itself.
 */
#include "BandHeader.h"

#include <algorithm>
#include <climits>

#include <QEvent>
#include <QScrollBar>
#include <QTableView>

namespace zvk {

// bandOfColumn maps each logical column to a band index; columns past its end belong to no band,
// and every band starts visible.
TBandHeader::TBandHeader(QTableView* table, const QStringList& bands, QVector<int> bandOfColumn,
                         QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent),
      table_(table),
      bandModel_(1, static_cast<int>(bands.size())),
      bandOfColumn_(std::move(bandOfColumn)),
      bandHidden_(bands.size(), false) {
  bandModel_.setHorizontalHeaderLabels(bands);
  setModel(&bandModel_);
  setSectionResizeMode(QHeaderView::Fixed);
  setSectionsClickable(false);
  setHighlightSections(false);
  setDefaultAlignment(Qt::AlignCenter);
  setStretchLastSection(false);
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);

  QHeaderView* columns = table_->horizontalHeader();
  connect(columns, &QHeaderView::sectionResized, this, &TBandHeader::Relayout);
  connect(columns, &QHeaderView::sectionMoved, this, &TBandHeader::Relayout);
  connect(columns, &QHeaderView::geometriesChanged, this, &TBandHeader::Relayout);
  connect(columns, &QHeaderView::sectionCountChanged, this, &TBandHeader::Relayout);
  // Scrolling changes no widths, so copying the column header's offset is enough to keep the bands
  // aligned.
  connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { setOffset(table_->horizontalHeader()->offset()); });
  connect(table_->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
          [this] { setOffset(table_->horizontalHeader()->offset()); });
  table_->installEventFilter(this);
  Relayout();
}

bool TBandHeader::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                            event->type() == QEvent::LayoutRequest))
    Relayout();
  return QHeaderView::eventFilter(watched, event);
}

int TBandHeader::BandWidth(int band) const {
  const QHeaderView* columns = table_->horizontalHeader();
  int width = 0;
  for (int c = 0; c < bandOfColumn_.size() && c < columns->count(); ++c)
    if (bandOfColumn_[c] == band && !columns->isSectionHidden(c)) width += columns->sectionSize(c);
  return width;
}

void TBandHeader::SetBandVisible(int band, bool visible) {
  // An out-of-range band is ignored.
  if (band < 0 || band >= bandHidden_.size()) return;
  bandHidden_[band] = !visible;
  for (int c = 0; c < bandOfColumn_.size(); ++c)
    if (bandOfColumn_[c] == band) table_->setColumnHidden(c, !visible);
  Relayout();
}

void TBandHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  const QRect shown = rect.intersected(viewport()->rect());
  // A section partly scrolled out of view is drawn in its visible part only, so its centred label
  // stays on screen.
  QHeaderView::paintSection(painter, shown.isEmpty() ? rect : shown, logicalIndex);
}

void TBandHeader::Relayout() {
  // The bands start where the column headers start inside the table (after its frame and any
  // row header), and stop where they stop.
  const QHeaderView* columns = table_->horizontalHeader();
  const int left = columns->geometry().left();
  // For example, a table 500 wide whose header ends at x 479 leaves a right margin of 20; negative
  // results clamp to 0.
  const int right = table_->width() - columns->geometry().right() - 1;
  setViewportMargins(left, 0, right > 0 ? right : 0, 0);
  const int height = columns->sizeHint().height();
  if (height > 0 && height != this->height()) setFixedHeight(height);
  for (int b = 0; b < bandModel_.columnCount(); ++b) {
    const int width = BandWidth(b);
    setSectionHidden(b, width == 0);
    if (width > 0) resizeSection(b, width);
  }
  // Bands follow the visual order of their first column.
  QVector<std::pair<int, int>> order;
  for (int b = 0; b < bandModel_.columnCount(); ++b) {
    // A band with no columns keeps INT_MAX and sorts last.
    int first = INT_MAX;
    for (int c = 0; c < bandOfColumn_.size() && c < columns->count(); ++c)
      if (bandOfColumn_[c] == b) first = std::min(first, columns->visualIndex(c));
    order.push_back({first, b});
  }
  std::sort(order.begin(), order.end());
  // Each step fixes position v, and earlier positions are already final, so from is never below v.
  for (int v = 0; v < order.size(); ++v) {
    const int from = visualIndex(order[v].second);
    if (from != v) moveSection(from, v);
  }
  setOffset(columns->offset());
}

}  // namespace zvk
