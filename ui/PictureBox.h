// A picture that scales with the layout: drawn as large as the box allows, keeping its
// proportions, centred; the box asks for the picture's own size so a layout gives it room.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QWidget>

namespace zvk {

class TPictureBox : public QWidget {
 public:
  explicit TPictureBox(QSize preferred, QWidget* parent = nullptr);

  void SetPicture(const QPixmap& picture);  // a null pixmap empties the box
  const QPixmap& Picture() const { return picture_; }

  QSize sizeHint() const override { return preferred_; }
  QSize minimumSizeHint() const override { return preferred_ / 2; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
  QSize preferred_;
};

}  // namespace zvk
