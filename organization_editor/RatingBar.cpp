/*
 * Builds a 1..10 ticked slider that starts at 5, with a label beside it that echoes its value, and
 * puts the pair into a form row. The caption is the slider's buddy, so the caption's mnemonic
 * moves focus to the slider.
 */
#include "RatingBar.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

#include "TickedSlider.h"

namespace zvk::kelmark {

QSlider* AddRatingBar(QWidget* owner, QFormLayout* form, const QString& caption, const char* name,
                      bool captionAbove) {
  auto* slider = new TTickedSlider(Qt::Horizontal, owner);
  slider->setObjectName(QString::fromLatin1(name));
  slider->setRange(1, 10);
  slider->setValue(5);
  slider->setPageStep(1);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(1);
  slider->setMinimumWidth(120);
  auto* value = new QLabel(QStringLiteral("5"), owner);
  // Sized for the widest value, "10", plus a small margin, so the row does not shift when the
  // value goes from 9 to 10.
  value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("10")) + 4);
  QObject::connect(slider, &QSlider::valueChanged, value, [value](int v) { value->setNum(v); });
  auto* row = new QHBoxLayout;
  row->addWidget(slider, 1);
  row->addWidget(value);
  auto* label = new QLabel(caption, owner);
  label->setBuddy(slider);
  if (captionAbove) {
    form->addRow(label);
    form->addRow(row);
  } else {
    form->addRow(label, row);
  }
  return slider;
}

}  // namespace zvk::kelmark
