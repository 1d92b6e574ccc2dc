// The small controls every window of the simulator builds, made one way: each named as the program
// names it (tests and readers find it by that name), its hint a tooltip, a value label selectable
// so a user can copy a name or a record from it.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStyle>
#include <optional>

#include "ElidedLabel.h"

namespace zvk::simulator {

inline QCheckBox* Check(const QString& name, const QString& caption, const QString& hint = {}) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  if (!hint.isEmpty()) box->setToolTip(hint);
  return box;
}

inline QPushButton* Button(const QString& name, const QString& caption, const QString& hint = {},
                           std::optional<QStyle::StandardPixmap> icon = std::nullopt) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  if (!hint.isEmpty()) button->setToolTip(hint);
  if (icon) button->setIcon(button->style()->standardIcon(*icon));
  return button;
}

inline QLabel* ValueLabel(const QString& name, const QString& text = {}) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// A value of one line of any length (a name, a place from a file): elided, never widening the
// window.
inline QLabel* ElidedValue(const QString& name, const QString& text = {}) {
  auto* label = new TElidedLabel(text);
  label->setObjectName(name);
  return label;
}

}  // namespace zvk::simulator
