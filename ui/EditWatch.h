#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace zvk {

// Calls changed whenever a control below root is edited: a line edit's text, a spin box's or a
// slider's value, a combo box's choice, a check box's or any checkable button's state. The
// connections live as long as context. The editors use it to know whether the form has changes
// that are not saved.
void WatchEditsBelow(QWidget* root, QObject* context, const std::function<void()>& changed);

}  // namespace zvk
