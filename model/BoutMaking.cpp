#include "BoutMaking.h"

#include <cmath>
#include <cstdlib>

#include "Numbers.h"
#include "TextFile.h"

namespace zvk {

int ReactionOf(const TFighter& f1, const TFighter& f2) {
  // The same share of the fights' scores goes to both ratings: it moves them against the
  // thresholds without changing the gap.
  const double p =
      (static_cast<double>(f1.History.TotalFightScore()) + f2.History.TotalFightScore()) / 100.0;
  const double r1 = f1.RankingPoints() + p;
  const double r2 = f2.RankingPoints() + p;
  // Weight classes come from files and may be any int: the distance is taken wide.
  const double w =
      std::fabs(static_cast<double>(f1.WeightClass) - static_cast<double>(f2.WeightClass)) + 1;
  const int e = RoundHalfEven(w * std::fabs(r1 - r2) / 2);
  const auto both = [&](double limit) { return r1 > limit && r2 > limit; };
  if (e >= 0 && e <= 20) {
    if (both(300)) return 6;
    if (both(275)) return 5;
    if (both(250)) return 4;
    return 3;
  }
  if (e >= 21 && e <= 35) {
    if (both(275)) return 5;
    if (both(250)) return 4;
    return 3;
  }
  if (e >= 36 && e <= 999) {
    if (both(250)) return 3;
    if (w == 1) return 2;
    if (w == 2) return 1;
    return 0;
  }
  return 3;
}

int PopularityIndex(const TRecordHistory& history) {
  if (history.Count() == 0) return 91;
  const int t = history.TotalFightScore();
  const bool one = history.Count() == 1;
  if (t < 0) return 120;
  if (t <= 50) return one ? 117 : 116;
  if (t <= 100) return 117;
  if (t <= 200) return one ? 119 : 118;
  if (t <= 400) return 119;
  if (t <= 9999) return one ? 119 : 120;
  return 120;
}

std::string PopularityText(const TFighter& fighter, const TStrings& misc) {
  return LineAt(misc, PopularityIndex(fighter.History));
}

}  // namespace zvk
