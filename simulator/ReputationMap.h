// The "Reputation" sheet's world: the map picture scaled to the sheet (its shape kept) with each
// named region's figure standing on its region. Without the picture the figures stand in the
// same places on the sheet's own background.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <string>

class QLabel;

namespace zvk::simulator {

class TReputationMap : public QWidget {
 public:
  explicit TReputationMap(QWidget* parent = nullptr);

  void SetPicture(const QPixmap& picture);
  // The picture file to draw, read and decoded only when the map is first drawn: a large picture
  // that most runs never show costs the start nothing.
  void SetPicturePath(const std::string& path);
  bool PictureDecoded() const { return picturePath_.empty(); }
  // Region 1..6's figure: its name above the value label, which the caller names and fills.
  void SetFigure(int region, const QString& regionName, QLabel* value);
  QWidget* Figure(int region) const { return figures_[static_cast<size_t>(region)]; }
  // Where the map is drawn inside the widget.
  QRect MapRect() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceFigures();

  QPixmap picture_;
  std::string picturePath_;  // still to be decoded
  std::array<QWidget*, 7> figures_{};
};

}  // namespace zvk::simulator
