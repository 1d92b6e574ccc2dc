// Weight classes as the fighter editor uses them: the upper limits of WeightClassBoundaries.txt
// (class 0 BW .. 7 SHW), the class folders of WeightClassPrefix.txt and the unit labels.
#pragma once

#include <string>
#include <vector>

#include "SplitStrings.h"

namespace zvk {

class TWeightBoundaries {
 public:
  TWeightBoundaries() = default;
  // Each line read as a real (decimal comma); raises EConvertError for a line that does not read.
  explicit TWeightBoundaries(const TStrings& lines);
  // WeightClassBoundaries.txt of the utilities folder; raises EFileError when it cannot be read.
  static TWeightBoundaries Load(const std::string& utilsFolder);

  int Count() const { return static_cast<int>(Limits.size()); }
  // The first class whose limit is at least the weight; a weight above every limit belongs to
  // the heaviest class (0 when there are no limits).
  int ClassOfWeight(double pounds) const;
  // The weight a fighter keeps when he is put into a class: its limit when the class is lighter
  // than his weight's own class, otherwise his own weight (so a weight above every limit stays in
  // the heaviest class). A class outside the list leaves the weight alone.
  double WeightInClass(int weightClass, double pounds) const;

  std::vector<double> Limits;
};

// The class folder name of WeightClassPrefix.txt's line for the class, read anew on each call.
// False when the file cannot be read, has no such line, or the line is empty or cannot be a
// folder name (a save would otherwise land in the Fighters folder itself or outside it).
bool ReadWeightClassPrefix(const std::string& utilsFolder, int weightClass, std::string& prefix);
std::string WeightClassPrefixPath(const std::string& utilsFolder);

// "182,88 cm": feet x 30.48 + inches x 2.54, display pattern "0.##".
std::string HeightText(int feet, int inches);
// "81,65 Kg": pounds x 453.59 / 1000, display pattern "0.##".
std::string WeightText(double pounds);
// The arena's line: "Height 5 ft 11 in Weight 170,5 lbs" (weight pattern "#.0").
std::string HeightWeightLine(int feet, int inches, double pounds);
// The same in metric units, on two lines: "180,3 cm\n77,34 Kg" (patterns "0.#" and "0.##").
std::string MetricHeightWeightText(int feet, int inches, double pounds);

}  // namespace zvk
