// Pictures loaded once and kept: the panels redraw flags, body pictures and stars many times a
// second during a fight, and decoding a file each time would stall the window.
#pragma once

#include <QPixmap>
#include <string>

namespace zvk {

class TPictureCache {
 public:
  // The picture of path (Windows-1252; a file whose exact name is missing is found without regard
  // to case). A null pixmap when the file is missing or not a picture; a miss is not kept, so a
  // picture that appears later is found. With maskButtonGrey the button grey 0xF0F0F0 of the
  // shipped button glyphs becomes transparent.
  static QPixmap Get(const std::string& path, bool maskButtonGrey = false);

  // Forgets every picture, so changed files are read again.
  static void Clear();

  static int Count();  // pictures held
};

}  // namespace zvk
