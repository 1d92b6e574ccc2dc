// Skins: a skin is a Qt style sheet file "<name>.qss" of the skins folder (Utils/Skins/), applied
// to the whole application over the Fusion style; without a skin the programs draw plain Fusion.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace zvk {

// The skin file names of the folder ("Midnight.qss", ...), sorted without regard to case; empty
// when the folder is missing. These are the names the skin combo lists and Preferences.txt keeps.
QStringList SkinNames(const std::string& skinsDir);

// Applies the skin name (with or without its ".qss"; found without regard to case). A name that
// cannot be a file name, or a file that is missing or unreadable, gives false with the reason in
// error, and the current look stays. Relative url(...) pictures of the sheet are taken from the
// skins folder.
bool ApplySkin(const std::string& skinsDir, const std::string& name, QString* error = nullptr);

// Back to the plain Fusion look with its own palette.
void DisableSkins();

// The skin applied last, empty while skins are off. The tests' view of which sheet is on (no
// program asks: each applies its preference and keeps no other record of it).
QString CurrentSkin();

}  // namespace zvk
