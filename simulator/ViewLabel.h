// The value labels of the views: named as in the form, so tests and readers find them, and
// selectable, so a user can copy a name or a record from them.
#pragma once

#include <QLabel>
#include <QString>

namespace zvk::simulator {

inline QLabel* ViewLabel(const char* name, const QString& text = QString()) {
  auto* label = new QLabel(text);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace zvk::simulator
