// A slider that draws its own tick marks. Fusion draws a slider's ticks, but a skin that styles
// the groove or the handle (every shipped skin does) makes Qt leave them out, and a frequency or
// rating bar without its ticks no longer shows its steps. This slider draws the groove and handle
// through the style and the ticks itself, in the text colour of the look in effect, so they show
// alike with and without a skin.
#pragma once

#include <QSlider>

namespace zvk {

class TTickedSlider : public QSlider {
  Q_OBJECT

 public:
  explicit TTickedSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

  // The horizontal places of the ticks in the widget, one per tick interval from the minimum to
  // the maximum (both ends included); empty without ticks.
  QList<int> TickPlaces() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zvk
