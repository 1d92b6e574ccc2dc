/*
 * Lists the fighter's style combo boxes with their item files and fields, and strips a trailing
 * bracketed part from an item line.
 */
#include "StyleLists.h"

namespace zvk {

const std::array<TStyleList, StyleListCount>& StyleLists() {
  static const std::array<TStyleList, StyleListCount> lists = {{
      {"cbFightingStyle", "Style.txt", &TFighter::FightingStyle},
      {"cbTactical", "Tactical.txt", &TFighter::Tactical},
      {"cbDirtyFighting", "Dirty.txt", &TFighter::DirtyFighting},
      {"cbFancyPunches", "Fancy.txt", &TFighter::FancyPunches},
      {"cbFancyKicks", "Fancy.txt", &TFighter::FancyKicks},
      {"cbFancySubs", "Fancy.txt", &TFighter::FancySubs},
  }};
  return lists;
}

std::string StyleItemName(const std::string& line) {
  const size_t open = line.find(" (");
  // Only a " (" after the first character, with ')' at the end, cuts the line: "Boxer (slow)"
  // gives "Boxer".
  if (open == std::string::npos || open == 0 || line.empty() || line.back() != ')') return line;
  return line.substr(0, open);
}

}  // namespace zvk
