/*
 * Builds a thrown-and-landed count's text; zero or negative throws give the fixed zero text.
 */
#include "Statistic.h"

#include "ApplicationUtils.h"
#include "Numbers.h"

namespace zvk {

std::string FormatStatistic(int thrown, int landed) {
  if (thrown <= 0) return "0/0 (0%)";
  return IntToStr(landed) + "/" + IntToStr(thrown) + " (" +
         IntToStr(TApplicationUtils::IntPercent(thrown, landed)) + "%)";
}

}  // namespace zvk
