#include "ScrollingPage.h"

#include <QScrollArea>

namespace zvk {

QScrollArea* ScrollingPage(QWidget* page) {
  auto* area = new QScrollArea;
  area->setWidget(page);
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  // The tab page's own background shows through the scroll area: setWidget makes the page paint
  // the palette's plain window colour, which a skin does not restyle.
  page->setAutoFillBackground(false);
  area->viewport()->setAutoFillBackground(false);
  return area;
}

}  // namespace zvk
