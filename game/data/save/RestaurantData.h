// The save record of one restaurant, stored as compact JSON text under the restaurant's ID.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/json/JObject.h"
#include "game/data/config/RestaurantConfig.h"
#include "game/data/save/BarData.h"
#include "game/data/save/CookHearthData.h"
#include "game/data/save/DiningTableData.h"

namespace game {

class RestaurantData {
 public:
  static constexpr std::string_view SPEED_LEVEL = "speed_level";
  static constexpr std::string_view IS_LOCK = "is_lock";
  static constexpr std::string_view COOK_HEARTH_DATAS = "cook_hearth_datas";
  static constexpr std::string_view DINING_TABLE_DATAS = "dining_table_datas";
  static constexpr std::string_view BAR_DATA = "bar_data";
  static constexpr int ChefCount = 3;
  static constexpr int TableCount = 4;

  // The record read from {"bar_data":{}}: every field at its reading default.
  RestaurantData() = default;
  // Reads a record. A member of the wrong kind takes its default, except that a table
  // that is no object and a missing or non-object "bar_data" raise JInvalidTypeException,
  // and a stored chef, table or seat list shorter than its fixed size raises
  // JIndexOutOfRangeException; extra elements are ignored.
  explicit RestaurantData(const foundation::JObject& o);

  foundation::JRef<foundation::JObject> ToJObject() const;

  // This record with every level brought into the range the configuration defines (0 up
  // to the highest level; a speed level up to the highest purchasable one, at least 1)
  // and every state outside its enumeration read as locked. A stored record is passed
  // through this before it reaches the simulation, so damaged numbers never do.
  RestaurantData ClampedTo(const RestaurantConfig& config) const;

  bool operator==(const RestaurantData&) const = default;

  std::int32_t SpeedLevel = 1;
  bool IsLock = true;
  std::array<CookHearthData, ChefCount> CookHearthDatas{};
  std::array<DiningTableData, TableCount> DiningTableDatas{};
  ::game::BarData BarData{};
};

}  // namespace game
