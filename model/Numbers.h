// Numbers as the data files write them: integers, reals with the decimal comma, booleans as
// "-1"/"0", and the fixed display patterns. Nothing here touches the process locale.
#pragma once

#include <string>
#include <string_view>

namespace zvk {

// Real to integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). Values beyond the int range
// saturate and a non-finite value gives 0, so no formula can carry inf or NaN further.
int RoundHalfEven(double value);

// Real to integer by dropping the fraction (toward zero), saturating like RoundHalfEven.
int Truncate(double value);

// x / y, or 0 when y is 0 (and whenever the quotient would not be finite).
double SafeDivide(double x, double y);

// The value held to the finite reals: inf gives the largest double of its sign, NaN gives 0. For
// results built from file values, which may each be close to the largest double.
double ClampFinite(double value);

// The largest magnitude the writers put in a file. Written with 15 significant digits, anything
// beyond it would round past the largest double and no longer read back.
inline constexpr double kLargestWrittenReal = 1.79769313486231e308;

// Readers. Leading and trailing blanks are allowed, as the files' own writers never add them but
// hand-edited files sometimes do. Each throws EConvertError with the system's message.
int StrToInt(std::string_view text);
double StrToFloat(std::string_view text);  // comma is the decimal separator; a point fails
bool StrToBool(std::string_view text);     // any number (non-zero is true), or True/False

// Non-throwing forms for callers that have a fallback of their own.
bool TryStrToInt(std::string_view text, int& value);
bool TryStrToFloat(std::string_view text, double& value);

// Writers.
std::string IntToStr(long long value);
std::string BoolToStr(bool value);  // "-1" or "0"

// A real in one of the display patterns "0.##", "0.#", "0.00", "#.00", "0.0#", "#.0": the value is
// rounded half away from zero on its decimal digits, written with a comma, never as "-0".
// An unknown pattern falls back to "0.##". A magnitude beyond kLargestWrittenReal is written as
// that value, so whatever is written reads back.
std::string FormatFloat(std::string_view pattern, double value);

// A real with up to 15 significant digits and no trailing zeros, decimal comma ("12,5", "3");
// held to kLargestWrittenReal like FormatFloat.
std::string FloatToStr(double value);

}  // namespace zvk
