// A one-line label for names and other texts of any length: it asks for little width, draws what
// does not fit elided ("Alexander the Gr…") and shows the whole text as its hint while elided, so
// a long name never makes the window wider than the screen.
#pragma once

#include <QLabel>

namespace zvk {

class TElidedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TElidedLabel(const QString& text = QString(), QWidget* parent = nullptr);

  // The text as drawn at the label's current width.
  QString ShownText() const;
  bool IsElided() const { return ShownText() != text(); }
  // The hint the label shows: the whole text while elided (then its own hint below it), else its
  // own hint.
  QString HintText() const;

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Characters kept before the ellipsis at the least width.
  static constexpr int kLeastCharacters = 6;
};

}  // namespace zvk
