// The six style lists of a fighter that both programs offer as combo boxes (Rostel2's
// "Strategies" page, each fighter's "Strategy" page in the arena): the control's name, the list
// file of the utilities folder that gives its items, and the TFighter field that holds the index
// of the item chosen. One table, so a list is added or renamed in one place.
#pragma once

#include <array>

#include "Fighter.h"

namespace zvk {

struct TStyleList {
  const char* Name;  // "cbFightingStyle"; the arena adds its panel's number
  const char* File;  // in the utilities folder, one item per line
  int TFighter::*Field;
};

enum TStyleListIndex : int {
  slFightingStyle,
  slTactical,
  slDirtyFighting,
  slFancyPunches,
  slFancyKicks,
  slFancySubs
};
constexpr int StyleListCount = 6;

// In the order both forms show them.
const std::array<TStyleList, StyleListCount>& StyleLists();

}  // namespace zvk
