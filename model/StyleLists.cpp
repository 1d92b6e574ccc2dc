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

}  // namespace zvk
