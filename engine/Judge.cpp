// One judge's card: every round has a winner, drawn with a chance that grows with his share of
// the round's weighted scores.
#include "Judge.h"

#include <algorithm>
#include <climits>

#include "ApplicationUtils.h"
#include "Fighter.h"
#include "Numbers.h"
#include "Organization.h"

namespace zvk {

namespace {

// Scores and weights may hold any int a file or a long fight gives them: summed wide.
long long WeightedScore(const TFighter& f, int round, const TOrganization& org) {
  return static_cast<long long>(f.StrikingScore[round]) * org.StrikingImportance +
         static_cast<long long>(f.GroundScore[round]) * org.GroundImportance +
         static_cast<long long>(f.AggressivenessScore[round]) * org.AggressivenessImportance +
         static_cast<long long>(f.TechniqueScore[round]) * org.TechniqueImportance;
}

int ToDrawLimit(long long n) {
  return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

}  // namespace

void TJudge::ScoreFight(const TFighter& fighter1, const TFighter& fighter2, int rounds,
                        const TOrganization* organization, TJudgePerRound& verdict) const {
  static const TOrganization kDefaultWeights;
  const TOrganization& org = organization ? *organization : kDefaultWeights;
  verdict.Fighter1Card.clear();
  verdict.Fighter2Card.clear();
  long long total1 = 0;
  long long total2 = 0;
  const int last = std::min(rounds, MaxRounds);
  for (int i = 1; i <= last; ++i) {
    const long long s1 = WeightedScore(fighter1, i, org);
    const long long s2 = WeightedScore(fighter2, i, org);
    const long long r = TApplicationUtils::BellRandom(ToDrawLimit(s1 + s2)) + 1LL;
    long long score1;
    long long score2;
    if (s1 > r) {
      score1 = 10;
      score2 = s1 > 4 * s2 ? 8 : 9;
    } else {
      score2 = 10;
      score1 = s2 > 4 * s1 ? 8 : 9;
    }
    score1 -= fighter1.PointDeductions[i];
    score2 -= fighter2.PointDeductions[i];
    total1 += score1;
    total2 += score2;
    verdict.Fighter1Card += " " + IntToStr(score1);
    verdict.Fighter2Card += " " + IntToStr(score2);
  }
  verdict.Fighter1Card += ": " + IntToStr(total1);
  verdict.Fighter2Card += ": " + IntToStr(total2);
  verdict.Winner = total1 > total2 ? 0 : total1 < total2 ? 1 : -1;
}

}  // namespace zvk
