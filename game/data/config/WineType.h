// The enumeration of the three wines of a bar, with the names the log uses.
#pragma once

#include <string_view>

namespace game {

enum class WineType { Wine1 = 0, Wine2 = 1, Wine3 = 2 };

// The enumerator's name ("Wine1", ...); "" for a value outside the enumeration.
constexpr std::string_view WineTypeName(WineType value) {
  switch (value) {
    case WineType::Wine1: return "Wine1";
    case WineType::Wine2: return "Wine2";
    case WineType::Wine3: return "Wine3";
  }
  return "";
}

}  // namespace game
