#include "game/assets/ChefAssets.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/art/ArtCatalog.h"

namespace game {
namespace {

constexpr std::string_view kLayer = "TableFood";
constexpr int kPlateOrder = 0;
constexpr int kFoodOrder = 1;

constexpr std::array<ServingType, ChefAssets::kChefCount> kServingTypes = {ServingType::Chinese, ServingType::HotPot,
                                                                           ServingType::Dessert};

// The art catalogue's themed menu of a cuisine: mains, desserts, then hot-pot ingredients.
constexpr int kCatalogMains = 0;
constexpr int kCatalogDesserts = 1;
constexpr int kCatalogIngredients = 2;

// One simmering pot per hot-pot dish, so that each dish has its own icon.
constexpr std::array<std::string_view, 4> kPots = {"Food/Soup", "Food/Stew", "Food/Ramen", "Food/Curry"};

// Layouts for 1, 2, 3 and 4 items (entries 0; 1-2; 3-5; 6-9), in plate units (a plate is
// about one unit across). Item 0 of a Chinese dish is its main part, so it sits in front.
const std::vector<engine::Vec2> kChinesePositions = {
    {0, 0},                                                      // 1
    {-0.08f, 0.04f}, {0.22f, -0.14f},                            // 2
    {0, 0.08f}, {-0.22f, -0.14f}, {0.22f, -0.14f},               // 3
    {0, 0.1f}, {-0.24f, -0.08f}, {0.24f, -0.08f}, {0, -0.26f}};  // 4
const std::vector<engine::Vec2> kDessertPositions = {
    {0, 0},
    {-0.2f, 0}, {0.2f, 0},
    {0, 0.12f}, {-0.25f, -0.1f}, {0.25f, -0.1f},
    {-0.25f, 0.12f}, {0.25f, 0.12f}, {-0.25f, -0.12f}, {0.25f, -0.12f}};
// The pot in the middle of its vessel, the ingredients on the rim.
const std::vector<engine::Vec2> kHotPotPositions = {
    {0, 0}, {-0.3f, 0.26f}, {0.3f, 0.26f}, {-0.3f, -0.26f}, {0.3f, -0.26f}};

constexpr engine::Vec2 kMainItemSize{0.5f, 0.5f};
constexpr engine::Vec2 kSideItemSize{0.3f, 0.3f};
constexpr engine::Vec2 kDessertSize{0.36f, 0.36f};
constexpr engine::Vec2 kPotSize{0.56f, 0.56f};
constexpr engine::Vec2 kIngredientSize{0.26f, 0.26f};

engine::Sprite Picture(const std::string& name, engine::Vec2 size) {
  engine::Sprite sprite = ArtCatalog::Get(name);
  sprite.size = size;
  return sprite;
}

FoodTemplate Food(const std::string& sprite, engine::Vec2 size) {
  return FoodTemplate(sprite.substr(sprite.rfind('/') + 1), Picture(sprite, size), std::string(kLayer), kFoodOrder);
}

// Plates are drawn smaller than the catalogue's pictures so that neighbours on the counter
// (0.85 apart) and at a table (0.9 apart) do not overlap.
constexpr float kPlateScale = 0.7f;

DishTemplate Plate(const std::string& sprite) {
  engine::Sprite picture = ArtCatalog::Get(sprite);
  picture.size = picture.size * kPlateScale;
  return DishTemplate("Dish", picture, std::string(kLayer), kPlateOrder);
}

struct Chef {
  std::string restaurant;
  int number;  // 1 to 3

  std::string CatalogDish(int menu, int foodType) const { return ArtCatalog::Dish(restaurant, menu, foodType); }

  std::vector<std::string> DishNames() const {
    std::vector<std::string> names;
    for (int t = 1; t <= 4; ++t)
      names.push_back("res_" + restaurant + "_chef" + std::to_string(number) + "_food" + std::to_string(t));
    return names;
  }
};

void FillChinese(CookHearthAssetConfig& config, const Chef& chef) {
  config.dishTemplate = Plate("Dish/Plate");
  config.chineseFoodNames = chef.DishNames();
  for (int t = 0; t < 4; ++t)
    for (int k = 0; k < CookHearthAssetConfig::kChineseItemsPerFood; ++k)
      config.chineseFoods[static_cast<std::size_t>(t * CookHearthAssetConfig::kChineseItemsPerFood + k)] =
          Food(chef.CatalogDish(kCatalogMains, t), k == 0 ? kMainItemSize : kSideItemSize);
  config.chinesePositions = kChinesePositions;
}

void FillHotPot(CookHearthAssetConfig& config, const Chef& chef) {
  config.dishTemplate = Plate("Dish/HotPot");
  config.hotPotFoodNames = chef.DishNames();
  for (int t = 0; t < 4; ++t) {
    const auto first = static_cast<std::size_t>(t * CookHearthAssetConfig::kHotPotItemsPerFood);
    config.hotPotFoods[first] = Food(std::string(kPots[static_cast<std::size_t>(t)]), kPotSize);
    // Each dish leads with a different ingredient.
    for (int i = 1; i < CookHearthAssetConfig::kHotPotItemsPerFood; ++i)
      config.hotPotFoods[first + static_cast<std::size_t>(i)] =
          Food(chef.CatalogDish(kCatalogIngredients, (t + i - 1) % 4), kIngredientSize);
  }
  config.hotPotPositions = kHotPotPositions;
}

void FillDessert(CookHearthAssetConfig& config, const Chef& chef) {
  config.dishTemplate = Plate("Dish/Board");
  config.dessertFoodNames = chef.DishNames();
  for (int t = 0; t < CookHearthAssetConfig::kDessertFoodCount; ++t)
    config.dessertFoods[static_cast<std::size_t>(t)] = Food(chef.CatalogDish(kCatalogDesserts, t), kDessertSize);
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
  config.profilePicture = ArtCatalog::Get(ArtCatalog::Chef(chefIndex));
  switch (config.servingType) {
    case ServingType::Chinese: FillChinese(config, chef); break;
    case ServingType::HotPot: FillHotPot(config, chef); break;
    case ServingType::Dessert: FillDessert(config, chef); break;
  }
  return config;
}

}  // namespace game
