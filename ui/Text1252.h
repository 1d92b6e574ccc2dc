// The conversions at the Qt boundary: texts of the model and the engine are Windows-1252 bytes,
// paths are in the file system's encoding (UTF-8 here). A path never passes through the text pair
// and a text never through the path pair.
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

// A path of the model (the file system's bytes) for Qt, and a path from a dialog or a command
// line for the model.
QString PathToQString(std::string_view path);
std::string PathFromQString(const QString& path);

}  // namespace zvk
