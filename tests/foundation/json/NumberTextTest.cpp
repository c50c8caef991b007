/*
 * Pins how numbers and bools turn into text and back, with exact expected strings or values. The
 * formatting half covers the plain form, the JSON form that marks whole numbers with ".0", and
 * fixed decimals. The parsing half returns an empty optional for input it refuses, so each table
 * can mix accepted and refused text. A long sweep at the end compares float texts with the C
 * library's general format.
 */
#include "foundation/json/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

using foundation::NumberText;

// The exponent form begins where 15 digits no longer suffice: 123456789012345 is written out, 1e15
// needs a sixteenth digit and becomes 1E+15. The JSON text differs from the plain text just for
// whole values without an exponent, as with 3 and 3.0.
TEST(NumberTextTest, DoublesUseFifteenDigitsAndTheExponentRule) {
  const struct { double value; const char* text; const char* json; } cases[] = {
      {3, "3", "3.0"},
      {100, "100", "100.0"},
      {0.5, "0.5", "0.5"},
      {0.0001, "0.0001", "0.0001"},
      {0.00001, "1E-05", "1E-05"},
      {1.5e-7, "1.5E-07", "1.5E-07"},
      {1e15, "1E+15", "1E+15"},
      {1e20, "1E+20", "1E+20"},
      {123456789012345.0, "123456789012345", "123456789012345.0"},
      {1.23456789012345678e17, "1.23456789012346E+17", "1.23456789012346E+17"},
      {0.1, "0.1", "0.1"},
      {-2.5, "-2.5", "-2.5"},
      {0, "0", "0.0"},
      {1e100, "1E+100", "1E+100"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText::DoubleToText(c.value), c.text) << c.text;
    EXPECT_EQ(NumberText::DoubleToJsonText(c.value), c.json) << c.text;
  }
}

// 12345678 has eight digits, so it is rounded to seven and takes the exponent form, 1.234568E+07.
TEST(NumberTextTest, FloatsUseSevenDigits) {
  const struct { float value; const char* text; } cases[] = {
      {0.1f, "0.1"},         {0.95f, "0.95"},       {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"}, {1.5e12f, "1.5E+12"}, {3.14159265f, "3.141593"},
      {0.00001f, "1E-05"},   {-0.25f, "-0.25"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::FloatToText(c.value), c.text) << c.text;
  EXPECT_EQ(NumberText::FloatToJsonText(2.0f), "2.0");
}

TEST(NumberTextTest, NonFiniteValuesHaveWords) {
  EXPECT_EQ(NumberText::DoubleToText(std::nan("")), "NaN");
  // The JSON text of an infinity is a word here, while a JFloat token holding one prints null.
  EXPECT_EQ(NumberText::DoubleToJsonText(std::numeric_limits<double>::infinity()), "Infinity");
  EXPECT_EQ(NumberText::FloatToText(-std::numeric_limits<float>::infinity()), "-Infinity");
  // NaN is unequal to itself, so an equality check could not pass.
  EXPECT_TRUE(std::isnan(*NumberText::ParseDouble("NaN")));
  EXPECT_EQ(*NumberText::ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
}

TEST(NumberTextTest, FixedTextRoundsTheFifteenDigitFormHalfAwayFromZero) {
  const struct { double value; int decimals; const char* text; } cases[] = {
      {1.25, 1, "1.3"},   {0.15, 1, "0.2"},   {7.25, 1, "7.3"},     {999.96, 1, "1000.0"},
      {12, 1, "12.0"},    {0, 1, "0.0"},      {-5, 1, "-5.0"},      {-0.04, 1, "0.0"},
      {0.05, 1, "0.1"},   {0.04, 1, "0.0"},   {2.5, 0, "3"},        {1e93 / 1e90, 1, "1000.0"},
      {123456.789, 2, "123456.79"},           {1e20, 1, "100000000000000000000.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::FixedText(c.value, c.decimals), c.text) << c.text;
  EXPECT_EQ(NumberText::FixedText(12.5, 1, ','), "12,5");
}

// White space is allowed around the number but not inside it. Overflow gives an empty optional,
// not a clamped value: 2147483647 parses, 2147483648 does not.
TEST(NumberTextTest, ParsesIntegersWithWhiteSpaceAndOneSign) {
  const struct { const char* text; std::optional<std::int32_t> value; } cases[] = {
      {"12", 12},          {" 12 ", 12},      {"\t-7\n", -7},    {"+3", 3},
      {"2147483647", 2147483647},             {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", std::nullopt},           {"1.5", std::nullopt}, {"", std::nullopt},
      {"--1", std::nullopt}, {"1 2", std::nullopt}, {"0x10", std::nullopt}, {"-", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::ParseInt(c.text), c.value) << c.text;
  // The smallest value has a magnitude one above the largest, so the same digits are accepted with
  // a minus and refused without one.
  EXPECT_EQ(NumberText::ParseLong("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(NumberText::ParseLong("9223372036854775808"), std::nullopt);
  EXPECT_EQ(NumberText::ParseLong(" 2147483648 "), 2147483648LL);
}

// Underflow and overflow differ: 1e-400 becomes 0, while 1e400 is refused. Digits may be missing
// on one side of the point, but an exponent needs digits before and after the "e". The comma is
// refused, so text carrying a localized decimal mark does not parse.
TEST(NumberTextTest, ParsesDecimalNumbers) {
  const struct { const char* text; std::optional<double> value; } cases[] = {
      {"0.1", 0.1},     {" 1.5 ", 1.5},   {"1e3", 1000},   {"-2.5E-1", -0.25}, {".5", 0.5},
      {"5.", 5},        {"+4", 4},        {"1e-400", 0},   {"1e400", std::nullopt},
      {"inf", std::nullopt},              {"nan", std::nullopt}, {"1,5", std::nullopt},
      {"", std::nullopt}, {"e5", std::nullopt}, {"1e", std::nullopt}, {"0x1p3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::ParseDouble(c.text), c.value) << c.text;
  // 1e40 fits a double but exceeds the float maximum of about 3.4E+38, so the limit is that of the
  // target type.
  EXPECT_EQ(NumberText::ParseFloat("1e40"), std::nullopt);
  EXPECT_EQ(NumberText::ParseFloat("1e-50"), 0.0f);
  EXPECT_EQ(NumberText::ParseFloat("0.95"), 0.95f);
}

TEST(NumberTextTest, BoolsInAnyLetterCase) {
  EXPECT_EQ(NumberText::BoolToText(true), "True");
  EXPECT_EQ(NumberText::BoolToText(false), "False");
  EXPECT_EQ(NumberText::ParseBool(" TRUE "), true);
  EXPECT_EQ(NumberText::ParseBool("False"), false);
  EXPECT_EQ(NumberText::ParseBool("yes"), std::nullopt);
  EXPECT_EQ(NumberText::ParseBool("1"), std::nullopt);
}

TEST(NumberTextTest, FloatsMatchTheGeneralFormatterAcrossTheirRange) {
  // Every float text must be the one the general formatter gives (%.7G), whichever way
  // it was made; a fixed sequence of bit patterns covers all magnitudes and ties.
  std::uint32_t bits = 12345;
  char expected[64];
  for (int i = 0; i < 100000; ++i) {
    // Unsigned arithmetic wraps modulo 2^32, and the fixed start makes every run visit the same
    // patterns.
    bits = bits * 1664525u + 1013904223u;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    // NaN and infinity are skipped because printf spells them differently from NumberText, for
    // example INF against Infinity.
    if (!std::isfinite(value)) continue;
    std::snprintf(expected, sizeof expected, "%.7G", static_cast<double>(value));
    // The message prints the bit pattern, from which the failing float can be rebuilt exactly.
    ASSERT_EQ(NumberText::FloatToText(value), expected) << bits;
  }
  // Floats read from eight-digit decimals sit close to the seven-digit rounding points.
  for (int i = 0; i < 100000; ++i) {
    bits = bits * 1664525u + 1013904223u;
    // The remainder picks an eight-digit number from 10000000 to 99999999. The top five bits give
    // 0 to 31, reduced to 0 to 23 and shifted, so the power of ten runs from -15 to 8.
    const double decimal = (10000000 + bits % 90000000) * std::pow(10.0, static_cast<int>(bits >> 27) % 24 - 15);
    const auto value = static_cast<float>(decimal);
    std::snprintf(expected, sizeof expected, "%.7G", static_cast<double>(value));
    ASSERT_EQ(NumberText::FloatToText(value), expected) << decimal;
  }
  // 1234567.5 and 1234568.5 are exact as floats and lie exactly halfway between two seven-digit
  // numbers. From 2^23 (8388608) upward floats have no fraction, so 9999999.5f is already 10000000
  // before it is formatted.
  const float ties[] = {1234567.5f, 1234568.5f, 0.5f, 8388607.5f, 9999999.5f, 999999.94f, 1e-6f, 9.999999e14f};
  for (const float value : ties) {
    std::snprintf(expected, sizeof expected, "%.7G", static_cast<double>(value));
    EXPECT_EQ(NumberText::FloatToText(value), expected) << value;
  }
}
