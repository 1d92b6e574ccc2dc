#include "DecimalSpinBox.h"

#include "CommaLocale.h"

namespace zvk {

TDecimalSpinBox::TDecimalSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
  setLocale(CommaLocale());
}

QValidator::State TDecimalSpinBox::validate(QString& input, int& pos) const {
  // The box shows what the value is: a typed "." becomes the comma it stands for.
  input.replace(QLatin1Char('.'), QLatin1Char(','));
  return QDoubleSpinBox::validate(input, pos);
}

double TDecimalSpinBox::valueFromText(const QString& text) const {
  QString comma = text;
  comma.replace(QLatin1Char('.'), QLatin1Char(','));
  return QDoubleSpinBox::valueFromText(comma);
}

}  // namespace zvk
