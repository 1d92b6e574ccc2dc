#include "WeightClasses.h"

#include "Errors.h"
#include "Numbers.h"
#include "Paths.h"
#include "TextFile.h"
#include "TextUtils.h"

namespace zvk {

TWeightBoundaries::TWeightBoundaries(const TStrings& lines) {
  Limits.reserve(lines.size());
  for (const std::string& line : lines)
    Limits.push_back(StrToFloat(line));
}

TWeightBoundaries TWeightBoundaries::Load(const std::string& utilsFolder) {
  return TWeightBoundaries(ReadLines(FindDataFile(utilsFolder, "WeightClassBoundaries.txt")));
}

int TWeightBoundaries::ClassOfWeight(double pounds) const {
  for (int i = 0; i < Count(); ++i)
    if (Limits[i] >= pounds) return i;
  // Above every limit is the heaviest class: any lighter one would also pull the weight down.
  return Count() > 0 ? Count() - 1 : 0;
}

double TWeightBoundaries::WeightInClass(int weightClass, double pounds) const {
  if (weightClass < 0 || weightClass >= Count()) return pounds;
  // Only a lighter class than the weight's own pulls it down: a fighter above every limit is in
  // the heaviest class and keeps his weight there.
  if (weightClass >= ClassOfWeight(pounds)) return pounds;
  return Limits[weightClass] < pounds ? Limits[weightClass] : pounds;
}

std::string WeightClassPrefixPath(const std::string& utilsFolder) {
  return FindDataFile(utilsFolder, "WeightClassPrefix.txt");
}

bool ReadWeightClassPrefix(const std::string& utilsFolder, int weightClass, std::string& prefix) {
  TStrings lines;
  try {
    if (!ReadLinesIfPresent(WeightClassPrefixPath(utilsFolder), lines)) return false;
  } catch (const EZvkError&) {
    return false;
  }
  if (weightClass < 0 || weightClass >= static_cast<int>(lines.size())) return false;
  const std::string line = Trim(lines[weightClass]);
  if (!IsSafeFileName(line)) return false;
  prefix = line;
  return true;
}

std::string HeightText(int feet, int inches) {
  return FormatFloat("0.##", feet * 30.48 + inches * 2.54) + " cm";
}

std::string WeightText(double pounds) {
  return FormatFloat("0.##", pounds * 453.59 / 1000) + " Kg";
}

std::string HeightWeightLine(int feet, int inches, double pounds) {
  return "Height " + IntToStr(feet) + " ft " + IntToStr(inches) + " in" + " Weight " +
         FormatFloat("#.0", pounds) + " lbs";
}

std::string MetricHeightWeightText(int feet, int inches, double pounds) {
  return FormatFloat("0.#", feet * 30.48 + inches * 2.54) + " cm\n" +
         FormatFloat("0.##", pounds * 453.59 / 1000) + " Kg";
}

}  // namespace zvk
