/*
 * Converts the model's Windows-1252 byte texts to and from Qt strings one character per byte
 * through the Windows1252 tables, and passes paths through QFile's name encoding instead.
 */
#include "Text1252.h"

#include <QFile>

#include "Windows1252.h"

namespace zvk {

QString ToQString(std::string_view cp1252) {
  QString text(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (char ch : cp1252) {
    *out++ = QChar(static_cast<char16_t>(Windows1252Char(static_cast<unsigned char>(ch))));
  }
  return text;
}

std::string FromQString(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  // toUcs4 joins a surrogate pair into one code point, so a character outside the basic plane
  // gives one '?', not two.
  for (char32_t c : text.toUcs4()) {
    const int byte = Windows1252Byte(c);
    bytes += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return bytes;
}

QString PathToQString(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathFromQString(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace zvk
