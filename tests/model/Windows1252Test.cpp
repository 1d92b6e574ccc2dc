/*
 * Checks the conversion between Windows-1252 and UTF-8 in both directions. The bytes 0x81 and 0x9D
 * map to the code points of their own number and back. All 256 bytes survive a round trip. When
 * UTF-8 is read, each valid character outside the code page becomes one '?', and malformed
 * sequences pass through byte for byte.
 */
#include "Windows1252.h"

#include <gtest/gtest.h>

namespace zvk {
namespace {

TEST(Windows1252Test, ConvertsToUtf8AndBack) {
  struct Case {
    std::string cp1252, utf8;
  } cases[] = {
      {"", ""},
      {"Ana Ruiz", "Ana Ruiz"},
      {"Jos\xE9 Ald\xE3o", "Jos\xC3\xA9 Ald\xC3\xA3o"},
      {"M\xFCller", "M\xC3\xBCller"},
      {"\x80 \x8A\x9F \x85", "\xE2\x82\xAC \xC5\xA0\xC5\xB8 \xE2\x80\xA6"},
      {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
      {"\x81\x9D", "\xC2\x81\xC2\x9D"},  // the undefined bytes keep their own number
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8FromWindows1252(c.cp1252), c.utf8) << c.cp1252;
    EXPECT_EQ(Windows1252FromUtf8(c.utf8), c.cp1252) << c.cp1252;
  }
}

TEST(Windows1252Test, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b)
    all += static_cast<char>(b);
  // This includes the control bytes and the bytes the code page leaves undefined.
  EXPECT_EQ(Windows1252FromUtf8(Utf8FromWindows1252(all)), all);
}

TEST(Windows1252Test, ReadingUtf8) {
  struct Case {
    const char* what;
    std::string utf8, cp1252;
  } cases[] = {
      {"outside the code page", "\xE4\xB8\xAD \xF0\x9F\x98\x80", "? ?"},
      {"an older file name in Windows-1252", "Jos\xE9 Ald\xE3o", "Jos\xE9 Ald\xE3o"},
      {"a sequence cut short", "a\xC3", "a\xC3"},
      {"an overlong form", "\xC0\xAF", "\xC0\xAF"},
      {"a surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
      {"past the last character", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},
  };
  // A four-byte emoji becomes a single '?'. Invalid UTF-8, such as a cut sequence, an overlong
  // form, a surrogate, or a value past the last character, is kept as it is, so an older
  // Windows-1252 name reads back unchanged.
  for (const Case& c : cases)
    EXPECT_EQ(Windows1252FromUtf8(c.utf8), c.cp1252) << c.what;
}

}  // namespace
}  // namespace zvk
