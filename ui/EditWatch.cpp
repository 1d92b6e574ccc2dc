/*
 * Connects every editable control found below root to one callback, choosing the change signal by
 * the control's type.
 */
#include "EditWatch.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

namespace zvk {

// findChildren searches the whole subtree, but only controls that exist at the time of the call
// are connected; controls added later are not watched. Changes made by code (setText, setValue)
// emit these signals too.
void WatchEditsBelow(QWidget* root, QObject* context, const std::function<void()>& changed) {
  for (QLineEdit* edit : root->findChildren<QLineEdit*>())
    QObject::connect(edit, &QLineEdit::textChanged, context, changed);
  for (QSpinBox* spin : root->findChildren<QSpinBox*>())
    QObject::connect(spin, &QSpinBox::valueChanged, context, changed);
  for (QDoubleSpinBox* spin : root->findChildren<QDoubleSpinBox*>())
    QObject::connect(spin, &QDoubleSpinBox::valueChanged, context, changed);
  for (QComboBox* combo : root->findChildren<QComboBox*>())
    QObject::connect(combo, &QComboBox::currentIndexChanged, context, changed);
  for (QSlider* slider : root->findChildren<QSlider*>())
    QObject::connect(slider, &QSlider::valueChanged, context, changed);
  for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
    if (button->isCheckable())
      QObject::connect(button, &QAbstractButton::toggled, context, changed);
}

}  // namespace zvk
