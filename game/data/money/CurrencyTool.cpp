#include "game/data/money/CurrencyTool.h"

#include <cmath>

#include "foundation/json/NumberText.h"
#include "foundation/localization/Localization.h"

namespace game {
namespace {

// The digits after the point of a fixed-point format such as "F1"; "F" alone means two.
int FixedDecimals(std::string_view format) {
  if (format.empty() || (format[0] != 'F' && format[0] != 'f')) return 1;
  if (format.size() == 1) return 2;
  int decimals = 0;
  for (char c : format.substr(1)) {
    if (c < '0' || c > '9') return 1;
    decimals = decimals * 10 + (c - '0');
    if (decimals > 15) return 15;
  }
  return decimals;
}

std::string NumberInFormat(double value, std::string_view format) {
  const char mark = foundation::Localization::Culture().DecimalMark();
  return foundation::NumberText::FixedText(value, FixedDecimals(format), mark);
}

void TrimZeroDecimals(std::string& text) {
  const char mark = foundation::Localization::Culture().DecimalMark();
  if (text.find(mark) == std::string::npos) return;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == mark) text.pop_back();
}

}  // namespace

const std::array<std::string_view, 31>& CurrencyTool::units() {
  static const std::array<std::string_view, 31> suffixes = {
      "", "K", "M", "B", "T", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k",
      "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
  return suffixes;
}

std::string CurrencyTool::CurrencyFormat(double value, std::string_view format, bool trimEnd) {
  for (std::string_view unit : units()) {
    const double remainder = std::fmod(value, 1000.0);
    value /= 1000.0;
    if (value < 1) {
      std::string text = NumberInFormat(remainder, format);
      if (trimEnd) TrimZeroDecimals(text);
      return text.append(unit);
    }
  }
  // Past the last suffix the amount is written in units of 10^90, untrimmed; from a
  // million of those on with a decimal exponent, so that no amount (1e308 has 309
  // digits) makes a label longer than a dozen characters.
  const double inZ = value * 1000.0;
  if (!(std::fabs(inZ) >= kLongestZ)) return NumberInFormat(inZ, format) + "z";
  int exponent = static_cast<int>(std::floor(std::log10(std::fabs(inZ))));
  double mantissa = inZ / std::pow(10.0, exponent);
  if (std::fabs(mantissa) >= 10) {  // log10 a hair below a power of ten
    mantissa /= 10;
    ++exponent;
  }
  return NumberInFormat(mantissa, format) + "E+" + std::to_string(exponent) + "z";
}

}  // namespace game
