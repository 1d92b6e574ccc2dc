// A judge of the ten-point must system: scores a fight round by round from the per-round scores
// the exchanges gave both fighters, weighted by the organization's judging importances. The
// judge keeps nothing between calls; three calls on one judge are three judges.
#pragma once

#include <string>

namespace zvk {

class TFighter;
class TOrganization;

// One judge's verdict.
struct TJudgePerRound {
  std::string Fighter1Card;  // " 10 9 10: 29"
  std::string Fighter2Card;
  int Winner = -1;  // 0 fighter 1, 1 fighter 2, -1 equal totals
};

class TJudge {
 public:
  // Rounds 1..rounds, never past the tenth (the score arrays hold ten rounds). A null
  // organization judges with the default weights of 5.
  void ScoreFight(const TFighter& fighter1, const TFighter& fighter2, int rounds,
                  const TOrganization* organization, TJudgePerRound& verdict) const;
};

}  // namespace zvk
