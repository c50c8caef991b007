/*
 * Looks up what a chef's serving style offers: the positions for a number of items, and the name
 * and icon of each dish. The style selects one of three parallel sets of tables, and the dish or
 * item count gives the index into it. A request for a layout that does not exist throws, while a
 * missing name or icon is logged and answered with an empty one.
 */
#include "game/CookHearthAssetConfig.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "foundation/GameError.h"
#include "foundation/localization/LocalizedUtil.h"

namespace game {
namespace {

// Marked noreturn because GetPos relies on it: past its switch, the table pointer is always set.
[[noreturn]] void ThrowNoLayout(ServingType type, int count) {
  throw foundation::GameError("参数错误!!! type:" + ServingTypeName(type) + ",count:" + std::to_string(count));
}

[[noreturn]] void ThrowUnknownType() { throw foundation::GameError("不存在的类型"); }

// Food2 to Food4 as they are, anything else as Food1.
int FoodIndex(FoodType type) {
  const int index = static_cast<int>(type);
  return index >= 1 && index <= 3 ? index : 0;
}

// The first entry of the layout for count items within a ten-entry table: 0, 1, 3, 6.
int LayoutStart(int count) { return count * (count - 1) / 2; }

}  // namespace

// Gives the tables their full size up front. The Chinese and hot pot food tables hold a run of
// consecutive entries for each of the four dishes.
CookHearthAssetConfig::CookHearthAssetConfig()
    : dessertFoods(kDessertFoodCount),
      dessertPositions(kLayoutPositionCount),
      chineseFoods(4 * kChineseItemsPerFood),
      chinesePositions(kLayoutPositionCount),
      hotPotFoods(4 * kHotPotItemsPerFood),
      hotPotPositions(kHotPotPositionCount) {}

// Chinese and dessert tables store the layouts for 1, 2, 3 and 4 items end to end: count 3 starts
// at entry 3 and returns entries 3 to 5, count 4 returns 6 to 9. A hot pot has one shared list
// read from the front.
std::vector<engine::Vec2> CookHearthAssetConfig::GetPos(ServingType type, int count) const {
  const std::vector<engine::Vec2>* table = nullptr;
  std::size_t first = 0;
  std::size_t length = 0;
  switch (type) {
    case ServingType::HotPot:
      if (count < 0 || count > kMaxItems) ThrowNoLayout(type, count);
      table = &hotPotPositions;
      // One position more than the count: 2 items give entries 0 to 2, and a count of 0 is valid
      // and gives a single position.
      length = static_cast<std::size_t>(count) + 1;
      break;
    case ServingType::Chinese:
    case ServingType::Dessert:
      if (count < 1 || count > kMaxItems) ThrowNoLayout(type, count);
      table = type == ServingType::Chinese ? &chinesePositions : &dessertPositions;
      first = static_cast<std::size_t>(LayoutStart(count));
      length = static_cast<std::size_t>(count);
      break;
    default:
      ThrowNoLayout(type, count);
  }
  // An asset authored with too few positions has no such layout either.
  if (first + length > table->size()) ThrowNoLayout(type, count);
  const auto begin = table->begin() + static_cast<std::ptrdiff_t>(first);
  return {begin, begin + static_cast<std::ptrdiff_t>(length)};
}

std::string CookHearthAssetConfig::GetNameByFoodType(FoodType type) const {
  const std::vector<std::string>* names = nullptr;
  switch (servingType) {
    case ServingType::HotPot: names = &hotPotFoodNames; break;
    case ServingType::Chinese: names = &chineseFoodNames; break;
    case ServingType::Dessert: names = &dessertFoodNames; break;
    default: ThrowUnknownType();
  }
  const auto index = static_cast<std::size_t>(FoodIndex(type));
  // The name lists can be shorter than the four dishes, so the index is checked before use.
  if (index >= names->size()) {
    engine::Log::Error("CookHearthAssetConfig: no dish name for food type ", index, " of a ",
                       ServingTypeName(servingType), " chef");
    return "";
  }
  return foundation::LocalizedUtil::ToLocalized((*names)[index]);
}

const engine::Sprite& CookHearthAssetConfig::GetIconByTypeAndFoodType(FoodType foodType) const {
  const int index = FoodIndex(foodType);
  const std::vector<FoodTemplate>* foods = nullptr;
  int entry = 0;
  switch (servingType) {
    // Picks the first entry of the dish's run, so that item's sprite stands for the whole dish.
    case ServingType::HotPot: foods = &hotPotFoods; entry = index * kHotPotItemsPerFood; break;
    case ServingType::Chinese: foods = &chineseFoods; entry = index * kChineseItemsPerFood; break;
    case ServingType::Dessert: foods = &dessertFoods; entry = index; break;
    default: ThrowUnknownType();
  }
  // Static because the function returns a reference, which would dangle if it pointed to a local
  // sprite.
  static const engine::Sprite none;
  if (static_cast<std::size_t>(entry) >= foods->size()) {
    engine::Log::Error("CookHearthAssetConfig: no food template ", entry, " for a ", ServingTypeName(servingType), " chef");
    return none;
  }
  return (*foods)[static_cast<std::size_t>(entry)].sprite();
}

}  // namespace game
