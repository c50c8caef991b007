// How a chef composes a plate: one dessert per dish level, a Chinese dish of several
// items, or a hot pot with its ingredients. Fixed per chef by his authored asset.
#pragma once

#include <string>

namespace game {

enum class ServingType : int { Dessert = 0, Chinese = 1, HotPot = 2 };

// The enumerator's name ("Dessert", "Chinese", "HotPot"); the number for any other value.
inline std::string ServingTypeName(ServingType type) {
  switch (type) {
    case ServingType::Dessert: return "Dessert";
    case ServingType::Chinese: return "Chinese";
    case ServingType::HotPot: return "HotPot";
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace game
