// The one pair of conversions between the Windows-1252 bytes of the model and the engine and the
// QString of the widgets.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zvk {

// Every byte becomes one character. The five bytes Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the control characters of the same number, so they survive a round
// trip.
QString ToQString(std::string_view cp1252);

// Every character becomes one byte; a character Windows-1252 cannot hold becomes '?' (one '?' for
// a character outside the basic plane too).
std::string FromQString(const QString& text);

}  // namespace zvk
