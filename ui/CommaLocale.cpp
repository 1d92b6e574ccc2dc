/*
 * Builds the comma locale: German number rules without group separators.
 */
#include "CommaLocale.h"

namespace zvk {

QLocale CommaLocale() {
  QLocale locale(QLocale::German, QLocale::Germany);
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

}  // namespace zvk
