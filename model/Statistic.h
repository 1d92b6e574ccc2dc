// Counters of one fighter in one fight. The engine fills them; the bout keeps one per corner and
// the fighter's own record carries the fancy-move bonus.
#pragma once

#include <string>

namespace zvk {

// Strike kinds that pick a thrown/landed pair of TStatistic (the bout's statistics adder).
enum TStrikeKind : int {
  skPunches = 0,
  skKicks = 1,
  skClinchStrikes = 2,
  skGroundStrikes = 3,
  skSubmissions = 4,
  skTakedowns = 5,
  skClinchAttempts = 6,
};

struct TStatistic {
  int PunchesThrown = 0;
  int PunchesLanded = 0;
  int KicksThrown = 0;  // soccer kicks and stomps count here too
  int KicksLanded = 0;
  int ClinchStrikesThrown = 0;  // fouls count here too
  int ClinchStrikesLanded = 0;
  int SubmissionAttempts = 0;
  int SubmissionSuccesses = 0;
  int ClinchAttempts = 0;
  int ClinchSuccesses = 0;
  int GroundStrikesThrown = 0;
  int GroundStrikesLanded = 0;
  int GroundTime = 0;  // seconds
  int TakedownAttempts = 0;
  int TakedownSuccesses = 0;
  double DamageDealt = 0;
  double DamageReceived = 0;
  int Initiatives = 0;
  // Set (not added to): 5 for a missed fancy punch, kick or submission, 20 for a landed one, 10
  // for a slam; it counts in the fighter's fight score.
  int FancyBonus = 0;
  double ClinchDamageDealt = 0;
  double GroundDamageDealt = 0;
  double ClinchDamageReceived = 0;
  double GroundDamageReceived = 0;
  double CurrentGroundDamage = 0;  // since the fighter last went down
  double CurrentClinchDamage = 0;  // since the current clinch began
};

// The text of a thrown-and-landed count: landed "/" thrown " (" percent "%)", the percentage
// rounded; "0/0 (0%)" when nothing was thrown. The arena panels and the fight results share it.
std::string FormatStatistic(int thrown, int landed);

}  // namespace zvk
