// What the "Fight Results" window shows of the bouts played since start: their count, average and
// total duration, the bouts of each weight class and the ways they ended, each worded with its
// Misc.txt caption.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Bout.h"
#include "Organization.h"
#include "SplitStrings.h"

namespace zvk {

struct TFightResultsStatistics {
  std::string NumFights;        // lbNumFights
  std::string AverageDuration;  // lbAverageDuration
  std::string TotalDuration;    // lbTotalDuration
  // By weight class 0 (BW) .. 7 (SHW): lbBWBouts .. lbSHWBouts.
  std::array<std::string, kWeightClassCount> ClassBouts;
  std::string TKO;          // knockouts and referee stoppages
  std::string Submissions;  //
  std::string Decissions;   //

  // Reads the Misc.txt result types and the results window's lines (mlResults...); a list too
  // short raises EListError.
  TFightResultsStatistics(const std::vector<PBout>& bouts, const TStrings& misc);

  // Bouts whose result type is exactly text.
  static int CountResultType(const std::vector<PBout>& bouts, const std::string& text);
  // Bouts whose two fighters are both of the class; a catch-weight pairing counts in none.
  static int CountClassBouts(const std::vector<PBout>& bouts, int weightClass);
  // The sum of the bouts' fight durations in seconds.
  static long long TotalSeconds(const std::vector<PBout>& bouts);
};

}  // namespace zvk
