/*
 * Loads pictures by path into a process-wide hash and returns the stored copy on later calls. A
 * masked and an unmasked copy of the same file are stored under different keys.
 */
#include "PictureCache.h"

#include <QHash>
#include <QImage>

#include "Errors.h"
#include "Paths.h"
#include "Text1252.h"
#include "TextFile.h"

namespace zvk {
namespace {

constexpr QRgb kButtonGrey = 0xF0F0F0;

QHash<QString, QPixmap>& Pictures() {
  static QHash<QString, QPixmap> pictures;
  return pictures;
}

// Converts the image to ARGB32 so its pixels carry alpha. Every pixel whose colour bits equal the
// button grey then becomes fully transparent, whatever its alpha was.
QImage MaskButtonGrey(QImage image) {
  image = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] & 0xFFFFFF) == kButtonGrey) line[x] = 0;
  }
  return image;
}

}  // namespace

QPixmap TPictureCache::Get(const std::string& path, bool maskButtonGrey) {
  const QString key = ToQString(path) + (maskButtonGrey ? QStringLiteral("|masked") : QString());
  auto found = Pictures().constFind(key);
  if (found != Pictures().constEnd()) return *found;

  std::string file = path;
  if (!FileExists(file)) {
    // Only a path with a folder part is searched again, split at its last separator of either
    // kind.
    size_t slash = path.find_last_of("/\\");
    if (slash != std::string::npos)
      file = FindDataFile(path.substr(0, slash + 1), path.substr(slash + 1));
  }
  // The bytes are read by the model's reader, which opens the path exactly as the data files
  // name it (Windows-1252 bytes), whatever Qt would make of the name.
  QImage image;
  try {
    const std::string bytes = ReadBytes(file);
    image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                       static_cast<int>(bytes.size()));
  } catch (const EFileError&) {
    // Failures return before the insert, so nothing is cached for them.
    return QPixmap();
  }
  if (image.isNull()) return QPixmap();
  if (maskButtonGrey) image = MaskButtonGrey(std::move(image));
  QPixmap picture = QPixmap::fromImage(image);
  Pictures().insert(key, picture);
  return picture;
}

void TPictureCache::Clear() {
  Pictures().clear();
}

int TPictureCache::Count() {
  return static_cast<int>(Pictures().size());
}

}  // namespace zvk
