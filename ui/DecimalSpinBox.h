// The spin box of every real a user types in the editors: it shows the decimal comma, as the data
// files and the labels write numbers ("62,50"), and takes a typed "." as the decimal separator too,
// so "62.5" is 62,50 and never 625 or 62 with its fraction dropped.
#pragma once

#include <QDoubleSpinBox>

namespace zvk {

class TDecimalSpinBox : public QDoubleSpinBox {
  Q_OBJECT

 public:
  explicit TDecimalSpinBox(QWidget* parent = nullptr);

  QValidator::State validate(QString& input, int& pos) const override;
  double valueFromText(const QString& text) const override;
};

}  // namespace zvk
