// Compares the pictures a generator drew with the committed pictures of a data root.
//
// Usage: zvk_picturecheck <data root> <drawn root> [tolerance]
//
// Pictures drawn with QPainter differ by a level or two between builds and CPUs (the raster
// engine rounds differently on its vector paths), so pixels are compared within a tolerance per
// colour channel (default 16 of 255: a shape, colour or text that changed differs by far more).
// What is stable is compared exactly: which pictures there are and their sizes. Every picture
// under the drawn root must be in the data root; every picture of the data root in a folder the
// generator drew into must have been drawn again, or it is stale. Pictures of other folders (the
// skins' own) are not the generator's and are not looked at.
//
// Exit status: 0 when the pictures match, 1 when any differs (each is listed), 2 on wrong use.

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

bool IsPicture(const fs::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".png" || ext == ".jpg" || ext == ".bmp";
}

// The pictures under root, as paths relative to it.
std::set<fs::path> Pictures(const fs::path& root) {
  std::set<fs::path> found;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && IsPicture(entry.path()))
      found.insert(entry.path().lexically_relative(root));
  return found;
}

// Read as bytes: a file name is raw bytes here, whatever the locale makes of it.
QImage Load(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
  return image.convertToFormat(QImage::Format_ARGB32);
}

// Empty when the two match within tolerance, otherwise what differs.
std::string Compare(const QImage& committed, const QImage& drawn, int tolerance) {
  if (committed.isNull() || drawn.isNull()) return "does not read";
  if (committed.size() != drawn.size())
    return "size " + std::to_string(drawn.width()) + "x" + std::to_string(drawn.height()) +
           " instead of " + std::to_string(committed.width()) + "x" +
           std::to_string(committed.height());
  int worst = 0;
  long beyond = 0;
  for (int y = 0; y < committed.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(committed.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
    for (int x = 0; x < committed.width(); ++x) {
      const int d =
          std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                    std::abs(qBlue(a[x]) - qBlue(b[x])), std::abs(qAlpha(a[x]) - qAlpha(b[x]))});
      worst = std::max(worst, d);
      if (d > tolerance) ++beyond;
    }
  }
  if (beyond == 0) return {};
  return std::to_string(beyond) + " pixels differ by more than " + std::to_string(tolerance) +
         " (up to " + std::to_string(worst) + ")";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: zvk_picturecheck <data root> <drawn root> [tolerance]\n");
    return 2;
  }
  const fs::path committedRoot = argv[1];
  const fs::path drawnRoot = argv[2];
  const int tolerance = argc > 3 ? std::atoi(argv[3]) : 16;
  if (!fs::is_directory(committedRoot) || !fs::is_directory(drawnRoot) || tolerance < 0) {
    std::fprintf(stderr, "zvk_picturecheck: two data roots and a tolerance of 0 or more\n");
    return 2;
  }
  QGuiApplication app(argc, argv);

  const std::set<fs::path> committed = Pictures(committedRoot);
  const std::set<fs::path> drawn = Pictures(drawnRoot);
  std::set<fs::path> drawnFolders;
  for (const fs::path& path : drawn)
    drawnFolders.insert(path.parent_path());

  int faults = 0;
  const auto report = [&faults](const fs::path& path, const std::string& what) {
    std::printf("%s: %s\n", path.string().c_str(), what.c_str());
    ++faults;
  };
  for (const fs::path& path : drawn) {
    if (!committed.count(path)) {
      report(path, "drawn, but not in the data root");
      continue;
    }
    const std::string difference =
        Compare(Load(committedRoot / path), Load(drawnRoot / path), tolerance);
    if (!difference.empty()) report(path, difference);
  }
  for (const fs::path& path : committed)
    if (drawnFolders.count(path.parent_path()) && !drawn.count(path))
      report(path, "in the data root, but no longer drawn");

  std::printf("%zu pictures drawn, %d differ from the data root\n", drawn.size(), faults);
  return faults == 0 ? 0 : 1;
}
