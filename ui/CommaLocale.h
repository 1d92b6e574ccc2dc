// The locale of every spin box that shows a real: the decimal comma and no group separator, as the
// data files and the labels write numbers ("82,00"), whatever the desktop's own locale.
#pragma once

#include <QLocale>

namespace zvk {

QLocale CommaLocale();

}  // namespace zvk
