// The older (1.6) fighter file layout: one value per line, 35 lines, reals with the decimal comma.
// It has no clinch grappling, strategies, styles other than dirty fighting, techniques, weight
// class or career status; an imported fighter takes those from a cleared form.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Fighter.h"
#include "SplitStrings.h"

namespace zvk {

constexpr int OldLayoutLineCount = 35;

// The lines padded with "0" up to 35 (later lines are kept but never read).
TStrings PadOldLayout(TStrings lines);

// The attribute lines in the order the import sets them: 0..9, 23, 10..16.
const std::vector<std::pair<int, TAttribute>>& OldLayoutAttributes();

// "5'11 anything": the text before the first blank, feet before the first apostrophe and inches
// after it. False when there is no blank, no apostrophe or a part is not an integer.
bool ParseOldHeight(const std::string& line, int& feet, int& inches);
// "185lbs", "185 pounds", "185": the text before the first lower-case 'l', else before the
// first blank, else the whole line, read as an integer. False when that does not read.
bool ParseOldWeight(const std::string& line, int& pounds);

// Everything the import takes from a file, read with the layout's conversions.
struct TOldFighter {
  std::vector<std::pair<TAttribute, double>> Attributes;  // in the import's order
  std::string Name;
  std::string Nickname;
  std::string Country;
  int BirthYear = 0;
  int SherdogId = 0;
  int DirtyFighting = 0;
  std::string Team;  // "0" in the file means none: empty here
  bool HeightRead = false;
  int HeightFeet = 0;
  int HeightInches = 0;
  bool WeightRead = false;
  int Weight = 0;
};

// Reads a padded or unpadded file's lines (path names the file in the error). Raises
// EConvertError, naming the file and the line, for an attribute, birth year, Sherdog id or
// dirty-fighting line that does not read; an unreadable height or weight only clears HeightRead /
// WeightRead (the import reports those and goes on).
TOldFighter ReadOldFighter(const TStrings& lines, const std::string& path);

}  // namespace zvk
