// Preferences.txt (parts: the file, a default organization as the preferences page may hold it).
// The skin never leads out of the skins folder; preferences that load save and read back.
#include "ApplicationUtils.h"
#include "Errors.h"
#include "FuzzSupport.h"
#include "Paths.h"

using namespace zvk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::Parts(data, size, 2);
  const std::string root = fuzz::ScratchFolder("preferences");
  ForceDirectories(root + "ZVK");
  fuzz::PutFile(root + "Utils/Preferences.txt", parts[0]);
  try {
    const TSkinPreferences skin = ReadSkinPreferences(root + "Utils/");
    fuzz::Require(skin.ThemeFile.empty() || IsSafeFileName(skin.SkinName),
                  "the theme file lies in the skins folder");
  } catch (const EZvkError&) {
  }
  TApplicationUtils utils(root + "ZVK/", nullptr, false);
  try {
    utils.LoadPreferences();
  } catch (const EZvkError&) {
    return 0;
  }
  if (!parts[1].empty()) utils.DefaultOrganization = parts[1];
  utils.SavePreferences();
  TApplicationUtils back(root + "ZVK/", nullptr, false);
  try {
    back.LoadPreferences();
  } catch (const EZvkError&) {
    fuzz::Require(false, "saved preferences read back");
  }
  fuzz::Require(back.SkinName == utils.SkinName && back.Randomness == utils.Randomness &&
                    back.CapsLock == utils.CapsLock,
                "saved preferences read back unchanged");
  return 0;
}
