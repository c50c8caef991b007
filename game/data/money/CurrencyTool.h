// Short money texts for the interface: 1.2K, 35.5M, 3a.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

class CurrencyTool {
 public:
  // "" for ones, then K, M, B, T, then a to z: suffix i stands for 1000 to the power i.
  static const std::array<std::string_view, 31>& units();
  // Amounts of this many z (10^96) and more are written with a decimal exponent: 1.0E+218z.
  static constexpr double kLongestZ = 1e6;

  // The amount with the largest suffix that keeps its leading number at least 1, that
  // number written in format ("F1": one decimal) with the current culture's decimal mark.
  // trimEnd drops a zero decimal (12.0K becomes 12K). Never fails.
  static std::string CurrencyFormat(double value, std::string_view format = "F1", bool trimEnd = true);
};

}  // namespace game
