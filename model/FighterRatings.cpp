#include "FighterRatings.h"

#include "Numbers.h"

namespace zvk {

namespace {

// Every attribute but clinch grappling, in the order their points are added (a sum of reals, so
// the order shows in the last digits).
constexpr TAttribute kPointAttributes[] = {
    atPunches, atKicks,        atClinchStriking, atStrength, atAgility,        atDodging,
    atHeart,   atTakedowns,    atTDDef,          atGnP,      atGroundGame,     atSubmissions,
    atSubDef,  atConditioning, atToughness,      atControl,  atAggressiveness, atKORes,
};

}  // namespace

TRgb AttributeColour(double value) {
  const int v = RoundHalfEven(value);
  if (v >= 1 && v <= 5) return {255, 0, 0};
  if (v >= 6 && v <= 8) return {149, 0, 0};
  if (v >= 13 && v <= 15) return {3, 107, 45};
  if (v >= 16 && v <= 18) return {5, 143, 27};
  if (v >= 19 && v <= 999) return {6, 185, 33};
  return {0, 0, 0};
}

double FighterPoints(const TFighter& fighter) {
  double sum = 0;
  for (TAttribute a : kPointAttributes)
    sum += fighter.Attribute(a);
  // A file may hold any reals: the label never shows inf.
  return ClampFinite(sum);
}

std::string FighterPointsText(const TFighter& fighter) {
  return "Fighter points: " + FormatFloat("0.0#", FighterPoints(fighter));
}

std::string RatingText(double rating) {
  return FormatFloat("0.00", rating) + " %";
}

}  // namespace zvk
