#include "Strategy.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

namespace zvk {

namespace {

// Sums wide: a file may hold any ints, and a group of them must neither overflow nor wrap round to
// a total of 100 that it does not have.
long long Sum(std::initializer_list<int> values) {
  long long sum = 0;
  for (int v : values)
    sum += v;
  return sum;
}

int Saturated(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

int TStrategy::StandingTotal() const {
  return Saturated(Sum({Punching, Kicking, Takedowns, Clinching}));
}

int TStrategy::ClinchTotal() const {
  return Saturated(Sum({CPunching, CKnees, CTakedowns, AvoidClinch}));
}

int TStrategy::GroundTotal() const {
  return Saturated(Sum({Sub, GnP, Positioning, LnP, StandUp}));
}

// Equality, not an upper bound: a group that sums past 100 is as incomplete as one below it.
bool TStrategy::StandingComplete() const {
  return StandingTotal() == 100;
}

bool TStrategy::ClinchComplete() const {
  return ClinchTotal() == 100;
}

bool TStrategy::GroundComplete() const {
  return GroundTotal() == 100;
}

}  // namespace zvk
