/*
 * Checks the Windows-1252 conversions between byte strings and QString. Fixed pairs are tested in
 * both directions, and all 256 byte values must make a round trip. A character outside the code
 * page becomes one question mark. Paths keep the file system's bytes instead of going through the
 * code page.
 */
#include "Text1252.h"

#include <gtest/gtest.h>

namespace zvk {
namespace {

// Each case is checked in both directions, so every pair must be an exact inverse; the empty
// string and an embedded zero byte show that neither side stops early or drops anything.
TEST(Text1252Test, ConvertsBothWays) {
  struct Case {
    std::string bytes;
    QString text;
  } cases[] = {
      {"", QString()},
      {"Jos\xE9 Queiroz", QStringLiteral("Jos\u00E9 Queiroz")},
      {"\x80 \x8A\x9F \x85", QStringLiteral("\u20AC \u0160\u0178 \u2026")},
      {"\xA0\xFF", QStringLiteral("\u00A0\u00FF")},
      {std::string("a\0b", 3), QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToQString(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(FromQString(c.text), c.bytes) << c.bytes;
  }
}

TEST(Text1252Test, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b)
    all += static_cast<char>(b);
  // Every byte value, including the control range and the 0x80 to 0x9F block, must become exactly
  // one UTF-16 unit, and converting back must give the same 256 bytes.
  const QString text = ToQString(all);
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(FromQString(text), all);
}

TEST(Text1252Test, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
  EXPECT_EQ(FromQString(QStringLiteral("\u4E2D\u6587")), "??");
  EXPECT_EQ(FromQString(QStringLiteral("a\U0001F600b")), "a?b");  // one character, two units
  EXPECT_EQ(FromQString(QString(QChar(0xD800)) + "x"), "?x");     // a lone surrogate
  EXPECT_EQ(FromQString(QStringLiteral("\u0100")), "?");          // just past Latin-1
}

// Paths are the file system's bytes, never Windows-1252 text.
TEST(Text1252Test, PathsPassInTheFileSystemsEncoding) {
  // The path holds UTF-8 bytes, and each accented letter must come out as one character rather
  // than the two a Windows-1252 reading would give.
  const std::string path = "/data/M\xC3\xBCller/Fighters/Jos\xC3\xA9.txt";
  const QString text = QStringLiteral("/data/M\u00FCller/Fighters/Jos\u00E9.txt");
  EXPECT_EQ(PathToQString(path), text);
  EXPECT_EQ(PathFromQString(text), path);
  EXPECT_EQ(PathFromQString(PathToQString("/data/plain.txt")), "/data/plain.txt");
}

}  // namespace
}  // namespace zvk
