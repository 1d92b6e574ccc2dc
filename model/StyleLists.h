// The six style lists of a fighter that both programs offer as combo boxes (Rostel2's
// "Strategies" page, each fighter's "Strategy" page in the arena): the control's name, the list
// file of the utilities folder that gives its items, and the TFighter field that holds the index
// of the item chosen. One table, so a list is added or renamed in one place.
#pragma once

#include <array>
#include <string>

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

// A list line may explain its level after the name: "Power shots (big damage, fewer clean hits)".
// The forms show the name in the list and the whole line as its hint, so a narrow list keeps its
// names whole. A line without a parenthesised tail (or nothing before it) is its own name.
std::string StyleItemName(const std::string& line);

}  // namespace zvk
