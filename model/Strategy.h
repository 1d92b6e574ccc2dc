// A fighter's fight plan: thirteen percentages in three groups (standing, clinch, ground). The
// engine draws against them to choose the next action. Nothing clamps the values: a file may hold
// any integers, and a group whose total is not exactly 100 is simply not complete.
#pragma once

namespace zvk {

class TStrategy {
 public:
  // Standing group.
  int Punching = 0;
  int Kicking = 0;
  int Takedowns = 0;
  int Clinching = 0;
  // Clinch group.
  int CPunching = 0;
  int CKnees = 0;
  int CTakedowns = 0;
  int AvoidClinch = 0;
  // Ground group.
  int Sub = 0;
  int GnP = 0;
  int Positioning = 0;
  int LnP = 0;
  int StandUp = 0;

  int StandingTotal() const;
  int ClinchTotal() const;
  int GroundTotal() const;
  bool StandingComplete() const;
  bool ClinchComplete() const;
  bool GroundComplete() const;
};

}  // namespace zvk
