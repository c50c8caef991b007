/*
 * Checks the chefs' authored assets for eight restaurants, then makes real objects from one of
 * them. A chef's index decides the serving type, and the serving type decides which of the
 * config's food and name lists is filled and read; two helpers make that choice for the tests. The
 * configs are also run through the plate composer, so a gap in the templates shows up as a thrown
 * error.
 */
#include "game/assets/ChefAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/localization/LString.h"
#include "game/Dish.h"
#include "game/Food.h"
#include "game/PlateComposer.h"
#include "game/art/ArtCatalog.h"

namespace game {
namespace {

const std::vector<std::string_view> kRestaurants = {"american", "italian", "chinese", "japanese",
                                                    "korean",   "thai",    "english", "egyptian"};

// Matches the whole key, by a linear search through the text table.
bool IsTextKey(const std::string& key) {
  const auto& keys = foundation::LString::All();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Has to pick by the same rule as NamesOf below, or foods and names of different kinds would be
// checked together. A serving type other than Chinese and HotPot is read as dessert.
const std::vector<FoodTemplate>& FoodsOf(const CookHearthAssetConfig& config) {
  switch (config.servingType) {
    case ServingType::Chinese: return config.chineseFoods;
    case ServingType::HotPot: return config.hotPotFoods;
    default: return config.dessertFoods;
  }
}

const std::vector<std::string>& NamesOf(const CookHearthAssetConfig& config) {
  switch (config.servingType) {
    case ServingType::Chinese: return config.chineseFoodNames;
    case ServingType::HotPot: return config.hotPotFoodNames;
    default: return config.dessertFoodNames;
  }
}

TEST(ChefAssetsTest, ChefOneCooksChineseChefTwoHotPotsChefThreeDesserts) {
  EXPECT_EQ(ChefAssets::ServingTypeOf(0), ServingType::Chinese);
  EXPECT_EQ(ChefAssets::ServingTypeOf(1), ServingType::HotPot);
  EXPECT_EQ(ChefAssets::ServingTypeOf(2), ServingType::Dessert);
  // Chef indices start at 0, so 3 is the first one past the end and must throw instead of giving
  // an empty config.
  EXPECT_THROW((void)ChefAssets::Build("american", 3), std::out_of_range);
}

TEST(ChefAssetsTest, EveryChefOfEveryRestaurantIsCompletelyAuthored) {
  for (const std::string_view restaurant : kRestaurants) {
    for (int chef = 0; chef < ChefAssets::kChefCount; ++chef) {
      SCOPED_TRACE(testing::Message() << restaurant << " chef " << chef + 1);
      const CookHearthAssetConfig config = ChefAssets::Build(restaurant, chef);
      EXPECT_EQ(config.servingType, ChefAssets::ServingTypeOf(chef));
      EXPECT_TRUE(ArtCatalog::Has(config.profilePicture.name)) << config.profilePicture.name;
      EXPECT_TRUE(config.dishTemplate.valid());
      EXPECT_TRUE(ArtCatalog::Has(config.dishTemplate.sprite().name)) << config.dishTemplate.sprite().name;
      // Stops the test on a wrong count, because the loop below indexes four names without a
      // further check.
      ASSERT_EQ(NamesOf(config).size(), 4u);
      for (int t = 0; t < 4; ++t) {
        const std::string& key = NamesOf(config)[static_cast<std::size_t>(t)];
        EXPECT_TRUE(IsTextKey(key)) << key;
        // The key must contain its own restaurant, chef and dish with numbers from 1: american,
        // chef 0, dish 0 needs "american_chef1_food1". This catches keys that exist but were
        // copied from another chef.
        EXPECT_NE(key.find(std::string(restaurant) + "_chef" + std::to_string(chef + 1) + "_food" + std::to_string(t + 1)),
                  std::string::npos);
      }
      for (const FoodTemplate& food : FoodsOf(config)) {
        EXPECT_TRUE(food.valid());
        EXPECT_TRUE(ArtCatalog::Has(food.sprite().name)) << food.sprite().name;
      }
      // A set drops equal names, so four entries remain only if no two dishes share an icon.
      std::set<std::string> icons;
      for (int t = 0; t < 4; ++t) icons.insert(config.GetIconByTypeAndFoodType(static_cast<FoodType>(t)).name);
      EXPECT_EQ(icons.size(), 4u) << "each dish has its own icon";
      // Every dish can be cooked at every level the layouts allow.
      for (int t = 0; t < 4; ++t)
        for (int level = 1; level <= 4; ++level) {
          // All levels start at 0 and one is raised, so each dish is composed alone. That gives 4
          // dishes times 4 levels, 16 plates per chef.
          PlateComposer::FoodLevels levels{};
          levels[static_cast<std::size_t>(t)] = level;
          EXPECT_NO_THROW((void)PlateComposer::Compose(config, levels, [](FoodType) { return 1.0; }, 1));
        }
    }
  }
}

TEST(ChefAssetsTest, TemplatesMakeDrawnItemsOnTheTable) {
  engine::World world;
  const CookHearthAssetConfig config = ChefAssets::Build("thai", 2);
  Dish& plate = config.dishTemplate.Instantiate(world, nullptr);
  // The position is relative to the plate, as the check of the local position confirms.
  Food& cake = config.dessertFoods[1].Instantiate(world, &plate.gameObject(), {0.1f, 0.2f, 0});
  EXPECT_EQ(cake.gameObject().parent(), &plate.gameObject());
  EXPECT_EQ(cake.transform().localPosition(), engine::Vec3(0.1f, 0.2f, 0));
  for (const engine::GameObject* object : {&plate.gameObject(), &cake.gameObject()}) {
    const auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    // Ends the test when there is no renderer, since the next line goes through the pointer.
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sortingLayerID(), engine::SortingLayers::kTableFood);
  }
  EXPECT_EQ(cake.gameObject().GetComponent<engine::SpriteRenderer>()->sprite(), config.dessertFoods[1].sprite());
  // Both items share one sorting layer, so the sorting order alone keeps the cake drawn on top of
  // its plate.
  EXPECT_GT(cake.gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder(),
            plate.gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder());
}

}  // namespace
}  // namespace game
