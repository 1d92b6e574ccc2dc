// The picture sets of the data root, one drawing step each. Every step takes the data root and
// writes its pictures under it, in the folders and with the names the programs load.
#pragma once

#include <string>

#include "PictureKit.h"

namespace zvk::images {

// Utils/Images: message icons, star ratings, belt, suite logo, reputation arrows, glyphs and the
// world map of the "Reputation" sheet.
TSetResult DrawUtilityPictures(const std::string& root);
// The world map, its six regions shaded (WorldMapPicture.cpp).
QImage WorldMapPicture();
// Utils/images: the body-part injury pictures, one per part and injury level.
TSetResult DrawBodyPictures(const std::string& root);
// Utils/Flags: a flag for every country of Utils/"Country list.txt"; flags of countries no
// longer listed are removed.
TSetResult DrawFlags(const std::string& root);
// Pics: the default picture and portraits of a few sample fighters of every weight class.
TSetResult DrawFighterPictures(const std::string& root);
// Organizations/Logos: a logo for every organization file set.
TSetResult DrawOrganizationLogos(const std::string& root);

}  // namespace zvk::images
