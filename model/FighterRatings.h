// What Rostel2 shows of how good a fighter is while he is edited: the colour band of each
// attribute, the points his attributes add up to and the group ratings as label texts. All read
// the fighter, never the controls, so a display says what a save would write.
#pragma once

#include <string>

#include "Fighter.h"

namespace zvk {

// A colour as red, green and blue bytes.
struct TRgb {
  int Red = 0;
  int Green = 0;
  int Blue = 0;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};

// The colour of an attribute's value rounded half to even: 1..5 red, 6..8 dark red, 9..12 black,
// 13..15 dark green, 16..18 green, 19..999 light green; anything else (0 or less, 1000 or more)
// black.
TRgb AttributeColour(double value);

// The sum of the eighteen attributes that count as points: every attribute but clinch grappling.
double FighterPoints(const TFighter& fighter);
// "Fighter points: " and the points formatted "0.0#".
std::string FighterPointsText(const TFighter& fighter);

// A group rating or the overall rating as its label shows it: "0.00" and " %".
std::string RatingText(double rating);

}  // namespace zvk
