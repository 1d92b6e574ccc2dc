// A picture that fits itself into the space the layout gives it, keeping its proportions, so
// photos, flags and body pictures grow and shrink with the window and with the screen's scaling.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace zvk::simulator {

class TScaledPicture : public QWidget {
  Q_OBJECT

 public:
  // hint is the size the picture asks for (its designed size).
  explicit TScaledPicture(QSize hint, QWidget* parent = nullptr);

  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return picture_; }
  void Clear() { SetPicture(QPixmap()); }

  QSize sizeHint() const override { return hint_; }
  QSize minimumSizeHint() const override { return hint_ / 2; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_;
  QSize hint_;
};

}  // namespace zvk::simulator
