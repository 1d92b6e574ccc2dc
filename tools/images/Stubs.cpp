/*
 * Both steps return an empty result: nothing written, no note.
 */
#include "ImageSets.h"
namespace zvk::images {
TSetResult DrawFighterPictures(const std::string&) {
  return {};
}
TSetResult DrawOrganizationLogos(const std::string&) {
  return {};
}
}  // namespace zvk::images
