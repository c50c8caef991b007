// The enumeration of the three attributes a chef can train, with the names the log uses.
#pragma once

#include <string_view>

namespace game {

enum class CookHearthBuffType { Color = 0, Flavor = 1, Taste = 2 };

// The enumerator's name ("Color", ...); "" for a value outside the enumeration.
constexpr std::string_view CookHearthBuffTypeName(CookHearthBuffType value) {
  switch (value) {
    case CookHearthBuffType::Color: return "Color";
    case CookHearthBuffType::Flavor: return "Flavor";
    case CookHearthBuffType::Taste: return "Taste";
  }
  return "";
}

}  // namespace game
