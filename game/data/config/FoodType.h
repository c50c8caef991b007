// The enumeration of the four dishes of a chef, with the names the log uses.
#pragma once

#include <string_view>

namespace game {

enum class FoodType { Food1 = 0, Food2 = 1, Food3 = 2, Food4 = 3 };

// The enumerator's name ("Food1", ...); "" for a value outside the enumeration.
constexpr std::string_view FoodTypeName(FoodType value) {
  switch (value) {
    case FoodType::Food1: return "Food1";
    case FoodType::Food2: return "Food2";
    case FoodType::Food3: return "Food3";
    case FoodType::Food4: return "Food4";
  }
  return "";
}

}  // namespace game
