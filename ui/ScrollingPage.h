// A page of a tab widget that scrolls when the window is lower (or narrower) than the page wants,
// so a window of many controls keeps within a small screen under every skin.
#pragma once

class QScrollArea;
class QWidget;

namespace zvk {

// The page inside a frameless scroll area that sizes it to the room there is.
QScrollArea* ScrollingPage(QWidget* page);

}  // namespace zvk
