/*
 * Turns a fighter's moral fields into the six display letters and picks each letter's colour. Each
 * field except pain is shifted to start from zero, made a percentage of its scale by IntPercent
 * and graded by GradeLetter. Pain and tiredness skip IntPercent: its doubled value plus 10 goes to
 * GradeLetter as it is.
 */
#include "MoralGrades.h"

#include <algorithm>
#include <climits>

#include "ApplicationUtils.h"
#include "Numbers.h"

namespace zvk {

namespace {

// A field and its offset, held to an int (a file may hold any number).
int Offset(long long value, long long offset) {
  return static_cast<int>(std::clamp<long long>(value + offset, INT_MIN, INT_MAX));
}

std::string Grade(int total, int value) {
  return TApplicationUtils::GradeLetter(TApplicationUtils::IntPercent(total, value));
}

}  // namespace

std::array<std::string, MoralGradeCount> MoralGradeLetters(const TFighter& f) {
  std::array<std::string, MoralGradeCount> letters;
  letters[mgFightingSpirit] = Grade(20, f.FightingSpirit);
  // Doubled in long long before the offset, so a value near INT_MAX is held by Offset instead of
  // overflowing; a pain of 5 grades as 20.
  letters[mgPain] =
      TApplicationUtils::GradeLetter(Offset(static_cast<long long>(f.PainAndTiredness) * 2, 10));
  letters[mgPerformance] = Grade(6, Offset(f.FightPerformance, 3));
  letters[mgFearManagement] = Grade(6, Offset(f.FearManagement, 3));
  letters[mgWinningStreak] = Grade(8, Offset(f.WinningStreak, 3));
  letters[mgOverall] = Grade(20, RoundHalfEven(f.Moral));
  return letters;
}

int MoralGradeColour(TMoralGrade grade, const std::string& letter, double moral) {
  if (grade == mgOverall && moral < 0) return kGradeRed;
  return TApplicationUtils::GradeColor(letter);
}

}  // namespace zvk
