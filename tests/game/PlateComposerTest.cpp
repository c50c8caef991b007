/*
 * Checks how Compose turns a chef's asset config, four dish levels, a value function and a factor
 * into a plan of plate items. The tests get a config from Chef, pass Value as the source of base
 * values, and compare the plan with indexes into that same config's food and position tables.
 * Dessert, Chinese and hot pot plates follow different rules for item count and worth, so they
 * have separate tests. The last test covers the inputs that end in a game error.
 */
#include "game/PlateComposer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/assets/ChefAssets.h"
#include "support/GameErrorText.h"

namespace game {
namespace {

using Levels = PlateComposer::FoodLevels;

// Base values far apart, so an item of the wrong dish shows in its worth.
double Value(FoodType type) {
  // The enum's number is the index, so the array needs an entry for every food type passed in.
  static constexpr double kValues[] = {10, 25, 70, 200};
  return kValues[static_cast<int>(type)];
}

// Searches by serving type, so the tests don't depend on which chef index serves what; the first
// match wins.
CookHearthAssetConfig Chef(ServingType type) {
  for (int chef = 0; chef < ChefAssets::kChefCount; ++chef)
    if (ChefAssets::ServingTypeOf(chef) == type) return ChefAssets::Build("american", chef);
  // No match gives a default-constructed config, not a failure at this point.
  return {};
}

// Slot is not listed because ExpectItems derives it from the item's place in the list.
struct Expected {
  int template_;  // entry of the style's food table
  int position;   // entry of the style's position table
  double worth;
};

void ExpectItems(const PlatePlan& plan, const std::vector<FoodTemplate>& foods,
                 const std::vector<engine::Vec2>& positions, const std::vector<Expected>& expected) {
  // A wrong count leaves this helper before anything is indexed, but the calling test carries on.
  ASSERT_EQ(plan.items.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "item " << i);
    const PlatePlan::Item& item = plan.items[i];
    EXPECT_EQ(item.food.FoodTemplate.sprite().name, foods[static_cast<std::size_t>(expected[i].template_)].sprite().name);
    EXPECT_EQ(item.position, positions[static_cast<std::size_t>(expected[i].position)]);
    // Slots of the items start at 1; the hot pot's pot has slot 0.
    EXPECT_EQ(item.slot, static_cast<int>(i) + 1);
    // Exact comparison: the products in the case tables must round to the very same double.
    EXPECT_EQ(item.food.Value, expected[i].worth);
  }
}

// The item count is the sum of the levels, capped at four, and is filled from the highest dish
// down: {5, 1, 0, 0} gives one item of dish 1 and three of dish 0. The count also picks the run of
// positions: 1 item uses entry 0, 2 items start at 1, 3 at 3 and 4 at 6.
TEST(PlateComposerTest, DessertHasOneItemPerLevelHighestDishFirstAtMostFour) {
  const CookHearthAssetConfig chef = Chef(ServingType::Dessert);
  const float f = 1.5f;
  struct Case {
    Levels levels;
    std::vector<Expected> items;
  };
  const Case cases[] = {
      {{1, 0, 0, 0}, {{0, 0, 10 * 1.5}}},
      {{3, 2, 0, 0}, {{1, 6, 25 * 1.5}, {1, 7, 25 * 1.5}, {0, 8, 10 * 1.5}, {0, 9, 10 * 1.5}}},
      {{5, 1, 0, 0}, {{1, 6, 25 * 1.5}, {0, 7, 10 * 1.5}, {0, 8, 10 * 1.5}, {0, 9, 10 * 1.5}}},
      {{5, 1, 1, 1}, {{3, 6, 200 * 1.5}, {2, 7, 70 * 1.5}, {1, 8, 25 * 1.5}, {0, 9, 10 * 1.5}}},
      {{0, 0, 2, 1}, {{3, 3, 200 * 1.5}, {2, 4, 70 * 1.5}, {2, 5, 70 * 1.5}}},
      {{0, 2, 0, 0}, {{1, 1, 25 * 1.5}, {1, 2, 25 * 1.5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.levels[0] << c.levels[1] << c.levels[2] << c.levels[3]);
    const PlatePlan plan = PlateComposer::Compose(chef, c.levels, Value, f);
    EXPECT_FALSE(plan.pot);
    ExpectItems(plan, chef.dessertFoods, chef.dessertPositions, c.items);
    for (const PlatePlan::Item& item : plan.items) EXPECT_EQ(item.drawOrderStep, 0);
  }
}

// The highest dish with a level leads alone, and its level is the number of items. Each dish owns
// four food entries, so the third dish at level 2 uses entries 8 and 9. An item is worth base
// value * level * weight * factor.
TEST(PlateComposerTest, ChineseSplitsTheLeadingDishBySinglePrecisionWeights) {
  const CookHearthAssetConfig chef = Chef(ServingType::Chinese);
  const float f = 1.5f;
  // Widens the float after its rounding, so the expected products carry the same error as the
  // weight itself.
  const auto w = [](float weight) { return static_cast<double>(weight); };
  struct Case {
    Levels levels;
    std::vector<Expected> items;
  };
  const Case cases[] = {
      {{1, 0, 0, 0}, {{0, 0, 10 * 1 * w(1.0f) * 1.5}}},
      // Food3 at level 2 leads whatever the dishes below it are at.
      {{4, 4, 2, 0}, {{8, 1, 70 * 2 * w(0.8f) * 1.5}, {9, 2, 70 * 2 * w(0.1f) * 1.5}}},
      {{4, 3, 0, 0}, {{4, 3, 25 * 3 * w(0.6f) * 1.5}, {5, 4, 25 * 3 * w(0.2f) * 1.5}, {6, 5, 25 * 3 * w(0.2f) * 1.5}}},
      {{4, 4, 4, 4},
       {{12, 6, 200 * 4 * w(0.5f) * 1.5},
        {13, 7, 200 * 4 * w(0.2f) * 1.5},
        {14, 8, 200 * 4 * w(0.2f) * 1.5},
        {15, 9, 200 * 4 * w(0.1f) * 1.5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.levels[0] << c.levels[1] << c.levels[2] << c.levels[3]);
    const PlatePlan plan = PlateComposer::Compose(chef, c.levels, Value, f);
    EXPECT_FALSE(plan.pot);
    ExpectItems(plan, chef.chineseFoods, chef.chinesePositions, c.items);
    // The first item, which has the largest weight, is the one with a raised draw order.
    EXPECT_EQ(plan.items[0].drawOrderStep, 1);
    for (std::size_t k = 1; k < plan.items.size(); ++k) EXPECT_EQ(plan.items[k].drawOrderStep, 0);
  }
  // The weights are the floats, not the decimals: 0.8f is 0.800000011920929.
  const PlatePlan plan = PlateComposer::Compose(chef, {4, 4, 2, 0}, Value, f);
  // 70 * 2 * 1.5 is 210, and 210 times the float 0.8 gives this value; the second item is 210
  // times the float 0.1.
  EXPECT_DOUBLE_EQ(plan.items[0].food.Value, 168.00000250339508);
  EXPECT_NE(plan.items[0].food.Value, 168.0);
  EXPECT_DOUBLE_EQ(plan.items[1].food.Value, 21.000000312924385);
}

// The second dish leads at level 3: its pot is food entry 5 and its ingredients are the three
// entries after it. Unlike a Chinese item, an ingredient is worth base value * factor, with
// neither level nor weight in it.
TEST(PlateComposerTest, HotPotIsAPotWorthNothingAndOneIngredientPerLevel) {
  const CookHearthAssetConfig chef = Chef(ServingType::HotPot);
  const float f = 1.2f;
  const double ingredient = 25 * static_cast<double>(f);
  const PlatePlan plan = PlateComposer::Compose(chef, {4, 3, 0, 0}, Value, f);
  ASSERT_TRUE(plan.pot);
  EXPECT_EQ(plan.pot->food.FoodTemplate.sprite().name, chef.hotPotFoods[5].sprite().name);
  EXPECT_EQ(plan.pot->position, chef.hotPotPositions[0]);
  EXPECT_EQ(plan.pot->slot, 0);
  EXPECT_EQ(plan.pot->food.Value, 0);
  ExpectItems(plan, chef.hotPotFoods, chef.hotPotPositions, {{6, 1, ingredient}, {7, 2, ingredient}, {8, 3, ingredient}});
  EXPECT_DOUBLE_EQ(plan.Worth(), 3 * ingredient);
  EXPECT_EQ(plan.MakeFoodConfigs().size(), 3u);  // without the pot
}

// A negative level counts as no dish, like zero. Chinese and hot pot report the leading dish's
// level as the count, and level 5 has no layout. A dessert's count is capped at four, so here it
// is refused only at 0.
TEST(PlateComposerTest, PlatesWithoutADishOrALayoutAreRefused) {
  struct Case {
    ServingType type;
    Levels levels;
    const char* message;
  };
  const Case cases[] = {
      {ServingType::Chinese, {0, 0, 0, 0}, "不合法的数值!!!"},
      {ServingType::HotPot, {0, 0, 0, -1}, "不合法的数值!!!"},
      {ServingType::Dessert, {0, 0, 0, 0}, "参数错误!!! type:Dessert,count:0"},
      {ServingType::Chinese, {4, 5, 0, 0}, "参数错误!!! type:Chinese,count:5"},
      {ServingType::HotPot, {1, 0, 0, 5}, "参数错误!!! type:HotPot,count:5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CookHearthAssetConfig chef = Chef(c.type);
    EXPECT_EQ(test::GameErrorText([&] { (void)PlateComposer::Compose(chef, c.levels, Value, 1); }), c.message);
  }
  // Starts from a valid dessert config so that the serving type is the only thing wrong with it.
  CookHearthAssetConfig unknown = Chef(ServingType::Dessert);
  unknown.servingType = static_cast<ServingType>(3);
  EXPECT_EQ(test::GameErrorText([&] { (void)PlateComposer::Compose(unknown, {1, 0, 0, 0}, Value, 1); }), "不存在的类型");
}

}  // namespace
}  // namespace game
