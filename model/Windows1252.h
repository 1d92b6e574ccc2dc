// The records' text is Windows-1252; the file system names files in UTF-8 and texts written for
// people (exports) are UTF-8 too. These are the conversions between the two. ASCII passes
// unchanged both ways, so every file written with an ASCII name keeps its name.
#pragma once

#include <string>
#include <string_view>

namespace zvk {

// The character of a Windows-1252 byte. The five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) give the control characters of the same number, so every byte survives a
// round trip.
char32_t Windows1252Char(unsigned char byte);
// The byte of a character, or -1 when Windows-1252 cannot hold it.
int Windows1252Byte(char32_t c);

std::string Utf8FromWindows1252(std::string_view text);

// Each well-formed UTF-8 sequence becomes its Windows-1252 byte, or '?' when the code page cannot
// hold the character. A byte that starts no well-formed sequence is kept as it stands: such a text
// was Windows-1252 already (a file name written by an older version of the programs).
std::string Windows1252FromUtf8(std::string_view text);

}  // namespace zvk
