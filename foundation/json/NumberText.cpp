#include "foundation/json/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace foundation {
namespace {

// The word of a non-finite value, or null for a finite one.
const char* NonFiniteWord(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return nullptr;
}

char* PutWord(char* out, const char* word) {
  while (*word) *out++ = *word++;
  return out;
}

// Shared by float and double: the value is already exact in a double, so rounding it
// to `digits` significant digits gives the float's own digits too.
char* FormatGeneral(char* out, double value, int digits, bool appendPointZero) {
  if (const char* word = NonFiniteWord(value)) return PutWord(out, word);
  // The "general" form of to_chars is printf's %G rule: fixed while -5 < e < digits,
  // trailing zeros removed, at least two exponent digits; only the 'e' needs raising.
  char* const end = std::to_chars(out, out + NumberText::MaxTextLength, value, std::chars_format::general, digits).ptr;
  bool hasPointOrExponent = false;
  for (char* p = out; p != end; ++p) {
    if (*p == 'e') *p = 'E';
    if (*p == '.' || *p == 'E') hasPointOrExponent = true;
  }
  if (!appendPointZero || hasPointOrExponent) return end;
  end[0] = '.';
  end[1] = '0';
  return end + 2;
}

constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr double TenthPowers[] = {1e0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6};

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void PutPair(char* out, unsigned pair) {
  out[0] = DigitPairs[pair * 2];
  out[1] = DigitPairs[pair * 2 + 1];
}

// The same form for a float, without the general-purpose formatter, for magnitudes in
// [1e-6, 1e15): there the float's mantissa times the scaling power of ten is exact in a
// double (or a single correctly rounded division off a tie by more than its error), so
// rounding the scaled value to an integer rounds the float itself. Ties go to even, as
// the general formatter does. Null when the value is outside that range.
char* FormatFloatQuickly(char* out, float value, bool appendPointZero) {
  const double magnitude = std::fabs(static_cast<double>(value));
  if (!(magnitude >= 1e-6 && magnitude < 1e15)) return nullptr;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int binaryExponent = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
  // The decimal exponent, 10^exponent <= magnitude < 10^(exponent + 1): estimated from
  // the binary one (floor(b * log10(2)), at most one too low), then checked.
  int exponent = (binaryExponent * 1233) >> 12;
  auto power = [](int e) { return e >= 0 ? PowersOfTen[e] : TenthPowers[-e]; };
  if (exponent + 1 <= 15 && magnitude >= power(exponent + 1)) ++exponent;
  auto scale = [](double x, int shift) {  // x * 10^shift, exact where it matters
    return shift >= 0 ? x * PowersOfTen[shift] : x / PowersOfTen[-shift];
  };
  double scaled = scale(magnitude, NumberText::FloatDigits - 1 - exponent);
  if (scaled < 1e6) {  // the estimate was one too high after all
    --exponent;
    scaled = scale(magnitude, NumberText::FloatDigits - 1 - exponent);
  }
  // To the nearest integer, ties to even (the processor's default rounding).
#if defined(__SSE2__)
  auto units = static_cast<std::uint32_t>(_mm_cvtsd_si32(_mm_set_sd(scaled)));
#else
  auto units = static_cast<std::uint32_t>(std::nearbyint(scaled));
#endif
  if (units >= 10000000) {  // rounded up to the next power of ten
    units /= 10;
    ++exponent;
  }
  char digits[8];
  const unsigned high = units / 10000;  // 100 ... 999
  const unsigned low = units % 10000;
  digits[0] = static_cast<char>('0' + high / 100);
  PutPair(digits + 1, high % 100);
  PutPair(digits + 3, low / 100);
  PutPair(digits + 5, low % 100);
  int count = 7;
  while (count > 1 && digits[count - 1] == '0') --count;

  char* p = out;
  if (value < 0) *p++ = '-';
  if (exponent > -5 && exponent < NumberText::FloatDigits) {
    if (exponent >= 0) {
      for (int i = 0; i <= exponent; ++i) *p++ = i < count ? digits[i] : '0';
      if (count > exponent + 1) {
        *p++ = '.';
        for (int i = exponent + 1; i < count; ++i) *p++ = digits[i];
      } else if (appendPointZero) {
        *p++ = '.';
        *p++ = '0';
      }
    } else {
      *p++ = '0';
      *p++ = '.';
      for (int i = exponent; i < -1; ++i) *p++ = '0';
      for (int i = 0; i < count; ++i) *p++ = digits[i];
    }
  } else {
    *p++ = digits[0];
    if (count > 1) {
      *p++ = '.';
      for (int i = 1; i < count; ++i) *p++ = digits[i];
    }
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    PutPair(p, static_cast<unsigned>(exponent < 0 ? -exponent : exponent));
    p += 2;
  }
  return p;
}

template <typename Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
  text = NumberText::TrimWhiteSpace(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
  // Parse the magnitude unsigned so that the most negative value still fits.
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  using Limits = std::numeric_limits<Integer>;
  const auto maxPositive = static_cast<std::uint64_t>(Limits::max());
  if (negative) {
    if (magnitude > maxPositive + 1) return std::nullopt;
    if (magnitude == maxPositive + 1) return Limits::min();
    return static_cast<Integer>(-static_cast<Integer>(magnitude));
  }
  if (magnitude > maxPositive) return std::nullopt;
  return static_cast<Integer>(magnitude);
}

// Whether an unsigned decimal text (digits, optional point, optional exponent) stands
// for a magnitude below one; decides whether an out-of-range text is tiny or huge.
bool IsBelowOne(std::string_view text) {
  long long position = 0;  // decimal exponent of the first non-zero digit, plus one
  bool seenPoint = false;
  bool seenDigit = false;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    const char c = text[i];
    if (c == '.') {
      seenPoint = true;
    } else if (!seenDigit && c == '0') {
      if (seenPoint) --position;
    } else {
      if (!seenDigit) seenDigit = true;
      if (!seenPoint) ++position;
    }
  }
  if (!seenDigit) return true;
  long long exponent = 0;
  if (i < text.size()) {
    std::string_view digits = text.substr(i + 1);
    const bool negative = !digits.empty() && digits[0] == '-';
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
    for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1000000000LL);
    if (negative) exponent = -exponent;
  }
  return position + exponent <= 0;
}

template <typename Real>
std::optional<Real> ParseReal(std::string_view text) {
  text = NumberText::TrimWhiteSpace(text);
  using Limits = std::numeric_limits<Real>;
  if (text == "NaN") return Limits::quiet_NaN();
  if (text == "Infinity") return Limits::infinity();
  if (text == "-Infinity") return -Limits::infinity();
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // from_chars would also take "inf" and "nan"; only digits or a point may start here.
  if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || text[0] == '.')) return std::nullopt;
  Real value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (end != text.data() + text.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    if (!IsBelowOne(text)) return std::nullopt;  // too large does not parse
    value = 0;                                     // too small reads as zero
  } else if (error != std::errc()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace

std::string NumberText::FloatToText(float value) {
  std::string text;
  AppendFloat(text, value, false);
  return text;
}

std::string NumberText::DoubleToText(double value) {
  std::string text;
  AppendDouble(text, value, false);
  return text;
}

std::string NumberText::FloatToJsonText(float value) {
  std::string text;
  AppendFloat(text, value, true);
  return text;
}

std::string NumberText::DoubleToJsonText(double value) {
  std::string text;
  AppendDouble(text, value, true);
  return text;
}

char* NumberText::FormatFloat(char* out, float value, bool appendPointZero) {
  if (char* end = FormatFloatQuickly(out, value, appendPointZero)) return end;
  return FormatGeneral(out, static_cast<double>(value), FloatDigits, appendPointZero);
}

char* NumberText::FormatDouble(char* out, double value, bool appendPointZero) {
  return FormatGeneral(out, value, DoubleDigits, appendPointZero);
}

void NumberText::AppendFloat(std::string& out, float value, bool appendPointZero) {
  char text[MaxTextLength];
  out.append(text, FormatFloat(text, value, appendPointZero));
}

void NumberText::AppendDouble(std::string& out, double value, bool appendPointZero) {
  char text[MaxTextLength];
  out.append(text, FormatDouble(text, value, appendPointZero));
}

std::string NumberText::FixedText(double value, int decimals, char decimalMark) {
  if (const char* word = NonFiniteWord(value)) return word;
  std::string text;
  if (decimals < 0) decimals = 0;

  // The 15 significant digits and the decimal exponent: value = d.dddd x 10^exponent.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, DoubleDigits - 1);
  std::string digits;
  const char* p = buffer;
  for (; p != result.ptr && *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), result.ptr, exponent);

  // The result as an integer count of units of the last kept decimal place.
  const int kept = exponent + 1 + decimals;  // significant digits that survive
  std::string units;
  if (kept <= 0) {
    units = (kept == 0 && digits[0] >= '5') ? "1" : "0";
  } else if (kept >= static_cast<int>(digits.size())) {
    units = digits + std::string(static_cast<std::size_t>(kept) - digits.size(), '0');
  } else {
    units = digits.substr(0, static_cast<std::size_t>(kept));
    if (digits[static_cast<std::size_t>(kept)] >= '5') {  // half away from zero
      int i = kept - 1;
      for (; i >= 0 && units[static_cast<std::size_t>(i)] == '9'; --i) units[static_cast<std::size_t>(i)] = '0';
      if (i < 0) {
        units.insert(units.begin(), '1');
      } else {
        ++units[static_cast<std::size_t>(i)];
      }
    }
  }
  const auto first = units.find_first_not_of('0');
  if (first == std::string::npos) {
    units = "0";
  } else {
    units.erase(0, first);
    if (value < 0) text += '-';
  }
  const auto width = static_cast<std::size_t>(decimals) + 1;
  if (units.size() < width) units.insert(0, width - units.size(), '0');
  const auto integerDigits = units.size() - static_cast<std::size_t>(decimals);
  text.append(units, 0, integerDigits);
  if (decimals > 0) {
    text += decimalMark;
    text.append(units, integerDigits, std::string::npos);
  }
  return text;
}

std::string NumberText::BoolToText(bool value) { return value ? "True" : "False"; }

std::optional<std::int32_t> NumberText::ParseInt(std::string_view text) {
  return ParseInteger<std::int32_t>(text);
}

std::optional<std::int64_t> NumberText::ParseLong(std::string_view text) {
  return ParseInteger<std::int64_t>(text);
}

std::optional<float> NumberText::ParseFloat(std::string_view text) { return ParseReal<float>(text); }

std::optional<double> NumberText::ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::optional<bool> NumberText::ParseBool(std::string_view text) {
  text = TrimWhiteSpace(text);
  auto equalsIgnoringCase = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      char c = text[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != word[i]) return false;
    }
    return true;
  };
  if (equalsIgnoringCase("true")) return true;
  if (equalsIgnoringCase("false")) return false;
  return std::nullopt;
}

std::string_view NumberText::TrimWhiteSpace(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace foundation
