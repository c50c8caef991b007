// The one set of rules for turning numbers into text and text back into numbers
// (JSON writer and reader accessors, the preference store, money texts).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

class NumberText {
 public:
  static constexpr int FloatDigits = 7;
  static constexpr int DoubleDigits = 15;

  // The general numeric form: at most 7 (float) or 15 (double) significant digits,
  // trailing zeros removed, '.' as the decimal point, no grouping. Fixed notation when
  // the decimal exponent e of the rounded value satisfies -5 < e < digits, otherwise
  // scientific: mantissa, 'E', sign, at least two exponent digits ("1E-05", "1.5E+15").
  // Non-finite values give "NaN", "Infinity" and "-Infinity".
  static std::string FloatToText(float value);
  static std::string DoubleToText(double value);

  // The same with ".0" appended when the text holds neither '.' nor 'E' (100 -> "100.0"),
  // the form numbers take inside JSON text.
  static std::string FloatToJsonText(float value);
  static std::string DoubleToJsonText(double value);

  // Appending forms of the four above, for writers that build one long text.
  static void AppendFloat(std::string& out, float value, bool appendPointZero);
  static void AppendDouble(std::string& out, double value, bool appendPointZero);
  // The same written to out, which has room for MaxTextLength characters; returns the
  // end of the text.
  static constexpr std::size_t MaxTextLength = 32;
  static char* FormatFloat(char* out, float value, bool appendPointZero);
  static char* FormatDouble(char* out, double value, bool appendPointZero);

  // Fixed-point text with exactly `decimals` digits after `decimalMark`: the value's
  // 15-significant-digit decimal form rounded half away from zero (1.25 -> "1.3",
  // 0.15 -> "0.2"). No digit grouping; a result that rounds to zero has no minus sign.
  static std::string FixedText(double value, int decimals, char decimalMark = '.');

  // "True" or "False".
  static std::string BoolToText(bool value);

  // The parse side. Every form allows surrounding white space (space and U+0009 to
  // U+000D) and gives nullopt when the text does not parse.
  // Integers: one optional leading sign and decimal digits, within the type's range.
  static std::optional<std::int32_t> ParseInt(std::string_view text);
  static std::optional<std::int64_t> ParseLong(std::string_view text);
  // Decimal numbers: optional sign, digits with an optional '.' point (".5" and "5." too),
  // optional exponent; also the exact texts "NaN", "Infinity" and "-Infinity".
  // A value beyond the type's range does not parse; one too small for it reads as zero.
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);
  // "true" or "false" in any letter case.
  static std::optional<bool> ParseBool(std::string_view text);

  static bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
  static std::string_view TrimWhiteSpace(std::string_view text);
};

}  // namespace foundation
