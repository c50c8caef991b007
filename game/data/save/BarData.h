// The save record of a restaurant's bar: barman hired or not, the wines bought, his two attribute levels.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/json/JObject.h"
#include "game/data/save/BarState.h"

namespace game {

class BarData {
 public:
  static constexpr std::string_view BAR_STATE = "bar_state";
  static constexpr std::string_view IS_UNLOCK_WINE1 = "is_unlock_wine1";
  static constexpr std::string_view IS_UNLOCK_WINE2 = "is_unlock_wine2";
  static constexpr std::string_view IS_UNLOCK_WINE3 = "is_unlock_wine3";
  static constexpr std::string_view FLAVOR_LEVEL = "flavor_level";
  static constexpr std::string_view TASTE_LEVEL = "taste_level";

  BarData() = default;
  // Reads a record; anything missing or of the wrong kind takes its default.
  explicit BarData(const foundation::JObject& o);

  foundation::JRef<foundation::JObject> ToJson() const;

  bool operator==(const BarData&) const = default;

  ::game::BarState BarState = ::game::BarState::Lock;
  bool IsUnlockWine1 = false;
  bool IsUnlockWine2 = false;
  bool IsUnlockWine3 = false;
  std::int32_t FlavorLevel = 0;
  std::int32_t TasteLevel = 0;
};

}  // namespace game
