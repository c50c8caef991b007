#include "game/assets/ChefAssets.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>


namespace game {
namespace {

constexpr std::string_view kLayer = "TableFood";
constexpr int kPlateOrder = 0;
constexpr int kFoodOrder = 1;

constexpr std::array<ServingType, ChefAssets::kChefCount> kServingTypes = {ServingType::Chinese, ServingType::HotPot,
                                                                           ServingType::Dessert};

// Layouts for 1, 2, 3 and 4 items (entries 0; 1-2; 3-5; 6-9), in plate units (a plate is
// about one unit across). Item 0 of a Chinese dish is its main part, so it sits in front.
const std::vector<engine::Vec2> kChinesePositions = {
    {0, 0},                                                  // 1
    {-0.08f, 0.04f}, {0.22f, -0.14f},                        // 2
    {0, 0.08f}, {-0.22f, -0.14f}, {0.22f, -0.14f},           // 3
    {0, 0.1f}, {-0.24f, -0.08f}, {0.24f, -0.08f}, {0, -0.26f}};  // 4
const std::vector<engine::Vec2> kDessertPositions = {
    {0, 0},
    {-0.18f, 0}, {0.18f, 0},
    {0, 0.16f}, {-0.18f, -0.12f}, {0.18f, -0.12f},
    {-0.17f, 0.17f}, {0.17f, 0.17f}, {-0.17f, -0.17f}, {0.17f, -0.17f}};
// The pot, then its ingredients around it.
const std::vector<engine::Vec2> kHotPotPositions = {
    {0, 0}, {-0.32f, 0.26f}, {0.32f, 0.26f}, {-0.32f, -0.26f}, {0.32f, -0.26f}};

constexpr engine::Vec2 kPortraitSize{1.2f, 1.2f};
constexpr engine::Vec2 kPlateSize{1.0f, 1.0f};
constexpr engine::Vec2 kItemSize{0.36f, 0.36f};
constexpr engine::Vec2 kMainItemSize{0.5f, 0.5f};
constexpr engine::Vec2 kPotSize{0.7f, 0.7f};
constexpr engine::Vec2 kIngredientSize{0.26f, 0.26f};

struct Chef {
  std::string restaurant;
  int number;  // 1 to 3

  std::string Prefix() const { return "Food/" + restaurant + "/chef" + std::to_string(number) + "/food"; }

  FoodTemplate Food(const std::string& suffix, engine::Vec2 size) const {
    const std::string sprite = Prefix() + suffix;
    return FoodTemplate(sprite.substr(sprite.rfind('/') + 1), engine::Sprite(sprite, size), std::string(kLayer),
                        kFoodOrder);
  }

  std::vector<std::string> DishNames() const {
    std::vector<std::string> names;
    for (int t = 1; t <= 4; ++t)
      names.push_back("res_" + restaurant + "_chef" + std::to_string(number) + "_food" + std::to_string(t));
    return names;
  }
};

DishTemplate Plate(std::string_view sprite) {
  return DishTemplate("Dish", engine::Sprite(std::string(sprite), kPlateSize), std::string(kLayer), kPlateOrder);
}

void FillChinese(CookHearthAssetConfig& config, const Chef& chef) {
  config.dishTemplate = Plate("Dish/Plate");
  config.chineseFoodNames = chef.DishNames();
  for (int t = 0; t < 4; ++t)
    for (int k = 0; k < CookHearthAssetConfig::kChineseItemsPerFood; ++k)
      config.chineseFoods[static_cast<std::size_t>(t * CookHearthAssetConfig::kChineseItemsPerFood + k)] =
          chef.Food(std::to_string(t + 1) + "_" + std::to_string(k), k == 0 ? kMainItemSize : kItemSize);
  config.chinesePositions = kChinesePositions;
}

void FillHotPot(CookHearthAssetConfig& config, const Chef& chef) {
  config.dishTemplate = Plate("Dish/HotPotTray");
  config.hotPotFoodNames = chef.DishNames();
  for (int t = 0; t < 4; ++t) {
    const auto first = static_cast<std::size_t>(t * CookHearthAssetConfig::kHotPotItemsPerFood);
    config.hotPotFoods[first] = chef.Food(std::to_string(t + 1) + "_pot", kPotSize);
    for (int i = 1; i < CookHearthAssetConfig::kHotPotItemsPerFood; ++i)
      config.hotPotFoods[first + static_cast<std::size_t>(i)] =
          chef.Food(std::to_string(t + 1) + "_" + std::to_string(i), kIngredientSize);
  }
  config.hotPotPositions = kHotPotPositions;
}

void FillDessert(CookHearthAssetConfig& config, const Chef& chef) {
  config.dishTemplate = Plate("Dish/DessertPlate");
  config.dessertFoodNames = chef.DishNames();
  for (int t = 0; t < CookHearthAssetConfig::kDessertFoodCount; ++t)
    config.dessertFoods[static_cast<std::size_t>(t)] = chef.Food(std::to_string(t + 1), kItemSize);
  config.dessertPositions = kDessertPositions;
}

}  // namespace

ServingType ChefAssets::ServingTypeOf(int chefIndex) {
  if (chefIndex < 0 || chefIndex >= kChefCount) throw std::out_of_range("no chef " + std::to_string(chefIndex));
  return kServingTypes[static_cast<std::size_t>(chefIndex)];
}

CookHearthAssetConfig ChefAssets::Build(std::string_view restaurantID, int chefIndex) {
  const Chef chef{std::string(restaurantID), chefIndex + 1};
  CookHearthAssetConfig config;
  config.servingType = ServingTypeOf(chefIndex);
  config.profilePicture = engine::Sprite("Chef/" + chef.restaurant + "/chef" + std::to_string(chef.number), kPortraitSize);
  switch (config.servingType) {
    case ServingType::Chinese: FillChinese(config, chef); break;
    case ServingType::HotPot: FillHotPot(config, chef); break;
    case ServingType::Dessert: FillDessert(config, chef); break;
  }
  return config;
}

}  // namespace game
