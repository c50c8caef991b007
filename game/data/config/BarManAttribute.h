// The enumeration of the two attributes a barman can train, with the names the log uses.
#pragma once

#include <string_view>

namespace game {

enum class BarManAttribute { Flavor = 0, Taste = 1 };

// The enumerator's name ("Flavor", ...); "" for a value outside the enumeration.
constexpr std::string_view BarManAttributeName(BarManAttribute value) {
  switch (value) {
    case BarManAttribute::Flavor: return "Flavor";
    case BarManAttribute::Taste: return "Taste";
  }
  return "";
}

}  // namespace game
