// Draws the pictures of the default data root.
//
// Usage: zvk_images <data root> [set ...]
// Sets: utils, body, flags, fighters, logos; all of them when none is named. Sets whose input
// (the country list, the sample fighters, the organizations) is missing are skipped with a note.
// Needs a Qt platform; run it with QT_QPA_PLATFORM=offscreen where there is no display.

#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "ImageSets.h"
#include "Paths.h"

namespace {

struct TSet {
  const char* Name;
  std::function<zvk::images::TSetResult(const std::string&)> Draw;
};

int Usage(const std::vector<TSet>& sets) {
  std::fprintf(stderr, "Usage: zvk_images <data root> [set ...]\nSets:");
  for (const auto& set : sets)
    std::fprintf(stderr, " %s", set.Name);
  std::fprintf(stderr, "\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zvk::images;
  const std::vector<TSet> sets = {{"utils", DrawUtilityPictures},
                                  {"body", DrawBodyPictures},
                                  {"flags", DrawFlags},
                                  {"fighters", DrawFighterPictures},
                                  {"logos", DrawOrganizationLogos}};
  if (argc < 2) return Usage(sets);
  const std::string root = zvk::AsFolder(argv[1]);
  if (!zvk::DirectoryExists(root)) {
    std::fprintf(stderr, "No data root at %s\n", root.c_str());
    return 1;
  }
  std::vector<const TSet*> chosen;
  for (int i = 2; i < argc; ++i) {
    const std::string name = argv[i];
    const TSet* found = nullptr;
    for (const auto& set : sets) {
      if (name == set.Name) found = &set;
    }
    if (found == nullptr) return Usage(sets);
    chosen.push_back(found);
  }
  if (chosen.empty()) {
    for (const auto& set : sets)
      chosen.push_back(&set);
  }

  QGuiApplication app(argc, argv);
  try {
    for (const TSet* set : chosen) {
      const TSetResult result = set->Draw(root);
      std::printf("%-9s %3d written", set->Name, result.Written);
      if (result.Removed > 0) std::printf(", %d removed", result.Removed);
      if (!result.Note.empty()) std::printf(" (%s)", result.Note.c_str());
      std::printf("\n");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zvk_images: %s\n", e.what());
    return 1;
  }
  return 0;
}
