// The save record of one chef: hired or not, his three attribute levels and four dish levels.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/json/JObject.h"
#include "game/data/save/CookHearthState.h"

namespace game {

class CookHearthData {
 public:
  static constexpr std::string_view COOK_HEARTH_STATE = "cook_hearth_state";
  static constexpr std::string_view COLOR_LEVEL = "color_level";
  static constexpr std::string_view FLAVOR_LEVEL = "flavor_level";
  static constexpr std::string_view TASTE_LEVEL = "taste_level";
  static constexpr std::string_view FOOD1_LEVEL = "food1_level";
  static constexpr std::string_view FOOD2_LEVEL = "food2_level";
  static constexpr std::string_view FOOD3_LEVEL = "food3_level";
  static constexpr std::string_view FOOD4_LEVEL = "food4_level";

  CookHearthData() = default;
  // Reads a record; anything missing or of the wrong kind takes its default.
  explicit CookHearthData(const foundation::JObject& o);

  foundation::JRef<foundation::JObject> ToJson() const;

  bool operator==(const CookHearthData&) const = default;

  ::game::CookHearthState CookHearthState = ::game::CookHearthState::Lock;
  std::int32_t ColorLevel = 0;
  std::int32_t FlavorLevel = 0;
  std::int32_t TasteLevel = 0;
  std::int32_t Food1Level = 1;
  std::int32_t Food2Level = 0;
  std::int32_t Food3Level = 0;
  std::int32_t Food4Level = 0;
};

}  // namespace game
