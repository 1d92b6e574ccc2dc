/*
 * Tests the number helpers that read and write text with the decimal comma: rounding and guarded
 * arithmetic, parsing of integers, reals and booleans, display patterns, and whether written reals
 * read back. Parse failures must throw EConvertError, and the message must quote the rejected
 * text, so both the exception type and the message wording are pinned here.
 */
#include "Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Errors.h"

namespace zvk {
namespace {

// Exact halves go to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2). NaN rounds to 0, a value
// past int saturates at its maximum, and dividing by zero yields 0.
TEST(Numbers, RoundHalfEvenAndSafeArithmetic) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(12.5), 12);
  EXPECT_EQ(RoundHalfEven(2.51), 3);
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
  EXPECT_EQ(RoundHalfEven(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(Truncate(-7.9), -7);
  EXPECT_EQ(SafeDivide(5, 0), 0);
  EXPECT_EQ(SafeDivide(5, 2), 2.5);
}

// Surrounding spaces are accepted and the full int range reads. One past the maximum, a lone sign
// or trailing letters must throw.
TEST(Numbers, ReadsIntegers) {
  EXPECT_EQ(StrToInt("42"), 42);
  EXPECT_EQ(StrToInt("-7"), -7);
  EXPECT_EQ(StrToInt(" 5 "), 5);
  EXPECT_EQ(StrToInt("-2147483648"), std::numeric_limits<int>::min());
  for (const char* bad : {"", "x", "1,5", "1.5", "2147483648", "-", "12a"}) {
    try {
      StrToInt(bad);
      ADD_FAILURE() << bad;
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("'") + bad + "' is not a valid integer value");
    }
  }
}

// Only the comma separates decimals, so "7.5" is rejected, while an exponent and a bare leading
// comma are accepted.
TEST(Numbers, ReadsRealsWithTheDecimalComma) {
  EXPECT_DOUBLE_EQ(StrToFloat("7,5"), 7.5);
  EXPECT_DOUBLE_EQ(StrToFloat("-0,25"), -0.25);
  EXPECT_DOUBLE_EQ(StrToFloat("12"), 12);
  EXPECT_DOUBLE_EQ(StrToFloat("1,5E2"), 150);
  EXPECT_DOUBLE_EQ(StrToFloat(",5"), 0.5);
  for (const char* bad : {"7.5", "", "abc", ",", "1,2,3"}) {
    try {
      StrToFloat(bad);
      ADD_FAILURE() << bad;
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("'") + bad + "' is not a valid floating point value");
    }
  }
}

// Any nonzero number reads as true, "0,5" included, and the word forms ignore case. True is
// written as "-1", which reads back as true.
TEST(Numbers, ReadsBooleans) {
  for (const char* yes : {"-1", "1", "2", "0,5", "true", "TRUE", "True"})
    EXPECT_TRUE(StrToBool(yes)) << yes;
  for (const char* no : {"0", "FALSE", "false"})
    EXPECT_FALSE(StrToBool(no)) << no;
  try {
    StrToBool("yes");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'yes' is not a valid boolean value");
  }
  EXPECT_EQ(BoolToStr(true), "-1");
  EXPECT_EQ(BoolToStr(false), "0");
}

// A "0" before the point keeps the leading zero that "#" drops (0.5 as ",50"). After the point,
// "0" keeps trailing zeros and "#" drops them. Halves round up (0.125 to "0,13"), and a tiny
// negative shows as an unsigned zero.
TEST(Numbers, DisplayPatterns) {
  struct Case {
    const char* pattern;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"0.##", 12.5, "12,5"},   {"0.##", 12, "12"},        {"0.##", 0.25, "0,25"},
      {"0.##", 0.125, "0,13"},  {"0.##", 2.675, "2,68"},   {"0.##", -0.001, "0"},
      {"0.##", 12.75, "12,75"}, {"0.##", 999.999, "1000"}, {"0.##", -3.5, "-3,5"},
      {"0.#", 170.26, "170,3"}, {"0.#", 170.25, "170,3"},  {"0.#", 0.04, "0"},
      {"0.#", -0.04, "0"},      {"0.00", 3, "3,00"},       {"0.00", 0.5, "0,50"},
      {"0.00", -0.004, "0,00"}, {"#.00", 0.5, ",50"},      {"#.00", 12.345, "12,35"},
      {"#.00", 0, ",00"},       {"0.0#", 2, "2,0"},        {"0.0#", 2.456, "2,46"},
      {"#.0", 170, "170,0"},    {"#.0", 0.25, ",3"},       {"#.0", 155.44, "155,4"},
      {"0.0#", 2.4, "2,4"},     {"0.##", 1e6, "1000000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFloat(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
  // An infinite value is written as "0" rather than as a word.
  EXPECT_EQ(FormatFloat("0.##", std::numeric_limits<double>::infinity()), "0");
}

TEST(Numbers, WrittenRealsReadBack) {
  for (double v : {0.0, 1.5, -2.25, 123.45, 1e-3, 98765.4321})
    EXPECT_DOUBLE_EQ(StrToFloat(FloatToStr(v)), v) << v;
  // Values that read but whose 15-digit rounding lies past the largest double are written as the
  // largest value that reads back, in every pattern and both signs.
  const double max = std::numeric_limits<double>::max();
  for (double v :
       {max, StrToFloat("1,7976931348623157e308"), 1.797693134862315e308, kLargestWrittenReal}) {
    for (double value : {v, -v}) {
      for (const char* pattern : {"0.##", "0.#", "0.00", "#.00", "0.0#"}) {
        double back = 0;
        ASSERT_NO_THROW(back = StrToFloat(FormatFloat(pattern, value))) << pattern << value;
        EXPECT_EQ(back, std::copysign(kLargestWrittenReal, value)) << pattern;
      }
      // FloatToStr is held to the same cap as the patterns.
      EXPECT_EQ(StrToFloat(FloatToStr(value)), std::copysign(kLargestWrittenReal, value));
    }
  }
  // Just below the bound a value is written as it stands.
  EXPECT_EQ(StrToFloat(FormatFloat("0.##", 1.5e308)), 1.5e308);
  EXPECT_EQ(FloatToStr(12.5), "12,5");
  // Negative zero loses its sign when written.
  EXPECT_EQ(FloatToStr(-0.0), "0");
}

}  // namespace
}  // namespace zvk
