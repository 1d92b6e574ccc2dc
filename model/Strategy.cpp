#include "Strategy.h"

namespace zvk {

int TStrategy::StandingTotal() const {
  return Punching + Kicking + Takedowns + Clinching;
}

int TStrategy::ClinchTotal() const {
  return CPunching + CKnees + CTakedowns + AvoidClinch;
}

int TStrategy::GroundTotal() const {
  return Sub + GnP + Positioning + LnP + StandUp;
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
