// A chef's authored asset: his portrait, his empty plate, how he composes a plate, and per
// serving style the names of his four dishes, the food item templates and where the items
// sit on the plate.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"
#include "game/ServingType.h"
#include "game/SpriteTemplate.h"
#include "game/data/config/FoodType.h"

namespace game {

class CookHearthAssetConfig {
 public:
  static constexpr int kDessertFoodCount = 4;    // one per food type
  static constexpr int kChineseItemsPerFood = 4;  // item k of food type t is entry t * 4 + k
  static constexpr int kHotPotItemsPerFood = 5;   // the pot at t * 5, its ingredients after it
  static constexpr int kLayoutPositionCount = 10;  // layouts for 1, 2, 3 and 4 items
  static constexpr int kHotPotPositionCount = 5;   // the pot, then up to four ingredients
  static constexpr int kMaxItems = 4;

  // A new asset holds the template and position entries, all empty, for the author to fill.
  CookHearthAssetConfig();

  engine::Sprite profilePicture;
  DishTemplate dishTemplate;
  ServingType servingType = ServingType::Dessert;

  std::vector<std::string> dessertFoodNames;  // localization keys, by food type
  std::vector<FoodTemplate> dessertFoods;
  std::vector<engine::Vec2> dessertPositions;

  std::vector<std::string> chineseFoodNames;
  std::vector<FoodTemplate> chineseFoods;
  std::vector<engine::Vec2> chinesePositions;

  std::vector<std::string> hotPotFoodNames;
  std::vector<FoodTemplate> hotPotFoods;
  std::vector<engine::Vec2> hotPotPositions;

  // The plate positions of a layout. Hot pot: the pot's, then one per ingredient (count + 1
  // entries). Chinese and dessert: the entries of the ten-entry table for count items
  // (1: entry 0; 2: 1, 2; 3: 3 to 5; 4: 6 to 9). Any other count or type throws
  // "参数错误!!! type:{0},count:{1}".
  std::vector<engine::Vec2> GetPos(ServingType type, int count) const;

  // The localized name of a dish in this chef's serving style; a food type outside Food2 to
  // Food4 reads the first name. Throws "不存在的类型" for a serving type outside the three.
  std::string GetNameByFoodType(FoodType type) const;

  // The picture of a dish for the interface: the pot of a hot pot, the first item of a
  // Chinese dish, the dessert itself. Food types outside Food2 to Food4 count as Food1.
  // Throws "不存在的类型" for a serving type outside the three.
  const engine::Sprite& GetIconByTypeAndFoodType(FoodType foodType) const;
};

}  // namespace game
