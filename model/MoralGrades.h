// The arena's moral displays: the grade letter each shows for a fighter and the colour it is
// shown in. The letters and colours follow the fighter's moral fields, never the labels' texts.
#pragma once

#include <array>
#include <string>

#include "Fighter.h"

namespace zvk {

enum TMoralGrade : int {
  mgFightingSpirit,
  mgPain,
  mgPerformance,
  mgFearManagement,
  mgWinningStreak,
  mgOverall
};
constexpr int MoralGradeCount = 6;

// The letters of the six displays, in TMoralGrade order: each field as a percentage of its scale
// (fighting spirit and the overall moral of 20, pain and tiredness doubled from 10, performance
// and fear management of 6 from -3, the winning streak of 8 from -3) graded by GradeLetter.
std::array<std::string, MoralGradeCount> MoralGradeLetters(const TFighter& fighter);

// The $BBGGRR colour a display shows its letter in: GradeColor's, but the overall moral of a
// fighter whose moral is below zero is the worst there is (its letter falls outside the scale).
int MoralGradeColour(TMoralGrade grade, const std::string& letter, double moral);

}  // namespace zvk
