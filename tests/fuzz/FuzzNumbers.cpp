// Number parsing and formatting: whatever reads as a real is written, in every pattern, as a text
// that reads back.
#include <string>

#include "Errors.h"
#include "FuzzSupport.h"
#include "Numbers.h"

using namespace zvk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    StrToInt(text);
  } catch (const EConvertError&) {
  }
  try {
    StrToBool(text);
  } catch (const EConvertError&) {
  }
  double value = 0;
  if (!TryStrToFloat(text, value)) return 0;
  for (const char* pattern : {"0.##", "0.#", "0.00", "#.00", "0.0#"}) {
    double back = 0;
    fuzz::Require(TryStrToFloat(FormatFloat(pattern, value), back), "a written real reads back");
  }
  double back = 0;
  fuzz::Require(TryStrToFloat(FloatToStr(value), back), "a written real reads back");
  RoundHalfEven(value);
  Truncate(value);
  return 0;
}
