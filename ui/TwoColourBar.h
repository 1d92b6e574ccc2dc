// A progress bar whose filled part runs from one colour to another (health red to lime, stamina
// navy to teal, performance yellow to lime). The colours are the bar's own and stay under every
// skin; the frame and the empty part follow the skin. The text is drawn in a colour that reads on
// the fill over the filled part and in the skin's text colour over the rest.
#pragma once

#include <QColor>
#include <QProgressBar>

namespace zvk {

class TTwoColourBar : public QProgressBar {
  Q_OBJECT

 public:
  // The filled part runs from start on the left to end on the right.
  TTwoColourBar(const QColor& startColour, const QColor& endColour, QWidget* parent = nullptr);

 private:
  void UpdateSheet();
  void paintEvent(QPaintEvent* event) override;

  QColor start_;
  QColor end_;
};

}  // namespace zvk
