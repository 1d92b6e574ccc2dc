// A layout that lays its items out in rows and starts a new row when the next item no longer
// fits: button rows and groups of controls wrap instead of making the window wider than the
// screen. With uniform columns the items take cells of one width, as in a grid whose number of
// columns follows the width the layout is given.
#pragma once

#include <QLayout>
#include <QList>

namespace zvk {

class TFlowLayout : public QLayout {
 public:
  explicit TFlowLayout(QWidget* parent = nullptr, bool uniformColumns = false);
  ~TFlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;

  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

  // With uniform columns: how many columns the layout asks for (its size hint); 0 for all the
  // items in one row.
  void SetPreferredColumns(int columns) { preferredColumns_ = columns; }

 private:
  // Lays the items out in rect (or only measures when apply is false); returns the height used.
  int Arrange(const QRect& rect, bool apply) const;
  int HorizontalGap() const;
  int VerticalGap() const;
  QList<QLayoutItem*> VisibleItems() const;

  QList<QLayoutItem*> items_;
  bool uniform_;
  int preferredColumns_ = 0;
};

}  // namespace zvk
