/*
 * Converts between numbers and the data files' text without the process locale. Readers trim
 * blanks and rebuild a comma-decimal text in C notation for strtod; writers swap the point for a
 * comma. Conversions from real to int pass through Saturate. FormatFloat takes 15 significant
 * digits from ToDecimal and rounds them itself to the pattern's decimals.
 */
#include "Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "Errors.h"

namespace zvk {

namespace {

// Clamps before the cast, since casting a double outside the int range is undefined.
int Saturate(double value) {
  if (!std::isfinite(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// Only spaces and tabs are blanks; a carriage return stays and makes the readers fail.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Decimal digits of |value| with 15 significant digits: digits "d1d2..." and the position of the
// decimal point counted from the left of the digit string.
struct DecimalDigits {
  std::string digits;
  int point = 0;
};

// For 12.345 to_chars gives "1.23450000000000e+01": the digits are "123450000000000" and exponent
// 1 sets point 2. The sign is dropped; callers add it.
DecimalDigits ToDecimal(double value) {
  // to_chars gives the same correctly rounded digits as printf's "%.14e", several times faster;
  // the trace log formats a number on almost every line of a bout.
  char buf[64];
  auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  // On failure the buffer reads as empty: no digits and point 1, which FormatFloat writes as zero.
  if (ec != std::errc()) end = buf;
  *end = '\0';
  DecimalDigits d;
  d.digits.reserve(16);
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (IsDigit(*p)) d.digits.push_back(*p);
  int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
  d.point = exponent + 1;
  return d;
}

// Values a writer may put in a file: finite and no larger than what reads back.
double Writable(double value) {
  if (!std::isfinite(value)) return 0;
  return std::clamp(value, -kLargestWrittenReal, kLargestWrittenReal);
}

}  // namespace

double ClampFinite(double value) {
  if (std::isnan(value)) return 0;
  return std::clamp(value, std::numeric_limits<double>::lowest(),
                    std::numeric_limits<double>::max());
}

int RoundHalfEven(double value) {
  if (!std::isfinite(value)) return 0;
  return Saturate(std::nearbyint(value));  // the default rounding mode is to nearest, ties even
}

int Truncate(double value) {
  return Saturate(std::trunc(value));
}

double SafeDivide(double x, double y) {
  if (y == 0) return 0;
  double q = x / y;
  return std::isfinite(q) ? q : 0;
}

bool TryStrToInt(std::string_view text, int& value) {
  text = TrimBlanks(text);
  if (text.empty()) return false;
  bool negative = false;
  if (text.front() == '-' || text.front() == '+') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  long long v = 0;
  for (char c : text) {
    if (!IsDigit(c)) return false;
    v = v * 10 + (c - '0');
    // Stops once the magnitude passes 2147483648, the largest still valid when negated, so a long
    // run of digits cannot overflow v.
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  // Refuses +2147483648, which passed the loop but fits only as a negative.
  if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return false;
  value = static_cast<int>(v);
  return true;
}

bool TryStrToFloat(std::string_view text, double& value) {
  text = TrimBlanks(text);
  if (text.empty()) return false;
  std::string normal;  // the same number in the C locale's notation, for strtod
  size_t i = 0;
  // The shape is sign, digits, optional comma and digits, optional exponent; at least one mantissa
  // digit is needed, so ",5" and "5," read but "," does not.
  if (text[i] == '-' || text[i] == '+') normal.push_back(text[i++]);
  size_t mantissaDigits = 0;
  while (i < text.size() && IsDigit(text[i]))
    normal.push_back(text[i++]), ++mantissaDigits;
  if (i < text.size() && text[i] == ',') {
    normal.push_back('.');
    ++i;
    while (i < text.size() && IsDigit(text[i]))
      normal.push_back(text[i++]), ++mantissaDigits;
  }
  if (mantissaDigits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    normal.push_back('e');
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) normal.push_back(text[i++]);
    size_t expDigits = 0;
    while (i < text.size() && IsDigit(text[i]))
      normal.push_back(text[i++]), ++expDigits;
    if (expDigits == 0) return false;
  }
  // Anything left over, such as a point, a second comma or letters, refuses the whole text.
  if (i != text.size()) return false;
  double v = std::strtod(normal.c_str(), nullptr);
  // strtod gives infinity for an exponent too large, and that is refused.
  if (!std::isfinite(v)) return false;
  value = v;
  return true;
}

int StrToInt(std::string_view text) {
  int value = 0;
  if (!TryStrToInt(text, value)) throw EConvertError::Integer(text);
  return value;
}

double StrToFloat(std::string_view text) {
  double value = 0;
  if (!TryStrToFloat(text, value)) throw EConvertError::Float(text);
  return value;
}

bool StrToBool(std::string_view text) {
  double number = 0;
  // A text that reads as a number is judged by its value, so "-1", "2" and "0,0" are taken before
  // the words are tried.
  if (TryStrToFloat(text, number)) return number != 0;
  std::string_view t = TrimBlanks(text);
  auto same = [&](std::string_view word) {
    if (t.size() != word.size()) return false;
    for (size_t i = 0; i < t.size(); ++i) {
      char c = t[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != word[i]) return false;
    }
    return true;
  };
  if (same("true")) return true;
  if (same("false")) return false;
  throw EConvertError::Boolean(text);
}

std::string IntToStr(long long value) {
  return std::to_string(value);
}

std::string BoolToStr(bool value) {
  return value ? "-1" : "0";
}

std::string FormatFloat(std::string_view pattern, double value) {
  value = Writable(value);
  // The defaults are "0.##", also used for an unknown pattern.
  int maxDecimals = 2, minDecimals = 0;
  bool leadingZero = true;
  if (pattern == "0.#") {
    maxDecimals = 1;
  } else if (pattern == "0.00") {
    minDecimals = 2;
  } else if (pattern == "#.00") {
    minDecimals = 2;
    leadingZero = false;
  } else if (pattern == "0.0#") {
    minDecimals = 1;
  } else if (pattern == "#.0") {
    maxDecimals = minDecimals = 1;
    leadingZero = false;
  }

  DecimalDigits d = ToDecimal(value);
  // Digits before the point and exactly maxDecimals after it, padded with zeros.
  std::string whole, fraction;
  for (int i = 0; i < d.point; ++i)
    whole.push_back(i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
  for (int i = d.point; i < d.point + maxDecimals; ++i)
    fraction.push_back(i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
  // Rounds on the 15-digit decimal string, not the binary value: 2.675 has digits
  // "267500000000000", so at two decimals the next digit 5 rounds up to "2,68".
  int next = d.point + maxDecimals;
  bool roundUp = next >= 0 && next < static_cast<int>(d.digits.size()) && d.digits[next] >= '5';
  std::string all = whole + fraction;
  if (roundUp) {
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0; --i) {
      if (all[i] == '9') {
        all[i] = '0';
      } else {
        ++all[i];
        break;
      }
    }
    // A carry past the first digit adds a leading 1: 9.996 at two decimals becomes "1000", then
    // "10" once the zero fraction is trimmed.
    if (i < 0) all.insert(all.begin(), '1');
  }
  whole = all.substr(0, all.size() - fraction.size());
  fraction = all.substr(all.size() - fraction.size());
  size_t firstNonZero = whole.find_first_not_of('0');
  whole = firstNonZero == std::string::npos ? std::string() : whole.substr(firstNonZero);
  while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0')
    fraction.pop_back();

  // A value that rounds to zero loses its minus sign: -0.001 in "0.##" is written "0".
  bool isZero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
  // The "#" patterns leave a value below one without its zero: 0.5 in "#.00" is ",50".
  if (whole.empty() && leadingZero) whole = "0";
  std::string out;
  if (value < 0 && !isZero) out.push_back('-');
  out += whole;
  if (!fraction.empty()) out += "," + fraction;
  return out;
}

std::string FloatToStr(double value) {
  value = Writable(value);
  char buf[64];
  // %.15g keeps at most 15 significant digits without trailing zeros and may switch to an exponent
  // ("1e+20"), which TryStrToFloat reads back.
  std::snprintf(buf, sizeof buf, "%.15g", value);
  std::string out(buf);
  for (char& c : out)
    if (c == '.') c = ',';
  if (out == "-0") out = "0";
  return out;
}

}  // namespace zvk
