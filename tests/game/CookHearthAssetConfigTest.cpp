/*
 * Checks the lookups of a table of cooking assets: where the foods of a layout go, what a food is
 * called and which icon it has. Each lookup picks an array by serving style and then an entry by
 * count or food type. An unknown style is an error, as is a layout count outside 1 to 4, while an
 * unknown food type falls back to the first entry. The tests fill the arrays with values that
 * reveal their own index.
 */
#include "game/CookHearthAssetConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameErrorText.h"
#include "support/ScopedLanguage.h"

namespace game {
namespace {

// Every position a different point, so a layout shows which entries it took.
CookHearthAssetConfig Numbered() {
  CookHearthAssetConfig config;
  // x is the index and y tells the array: 0 for dessert, 1 for Chinese, 2 for hot pot. A point
  // such as (6, 1) can therefore only be Chinese entry 6.
  for (int i = 0; i < CookHearthAssetConfig::kLayoutPositionCount; ++i) {
    config.dessertPositions[static_cast<std::size_t>(i)] = {static_cast<float>(i), 0};
    config.chinesePositions[static_cast<std::size_t>(i)] = {static_cast<float>(i), 1};
  }
  for (int i = 0; i < CookHearthAssetConfig::kHotPotPositionCount; ++i)
    config.hotPotPositions[static_cast<std::size_t>(i)] = {static_cast<float>(i), 2};
  return config;
}

TEST(CookHearthAssetConfigTest, ANewAssetHoldsEmptyEntriesForTheAuthor) {
  const CookHearthAssetConfig config;
  EXPECT_EQ(config.dessertFoods.size(), 4u);
  EXPECT_EQ(config.dessertPositions.size(), 10u);
  // Four food types with four entries each make 16, and with five each the 20 of the hot pot; the
  // icon test below relies on these strides.
  EXPECT_EQ(config.chineseFoods.size(), 16u);
  EXPECT_EQ(config.chinesePositions.size(), 10u);
  EXPECT_EQ(config.hotPotFoods.size(), 20u);
  EXPECT_EQ(config.hotPotPositions.size(), 5u);
  EXPECT_FALSE(config.dessertFoods[0].valid());
}

TEST(CookHearthAssetConfigTest, GetPosTakesTheEntriesOfTheLayout) {
  const CookHearthAssetConfig config = Numbered();
  struct Case {
    ServingType type;
    int count;
    std::vector<float> entries;  // x of each position: its entry
    float row;
  };
  // Dessert and Chinese store the layouts for 1 to 4 items one after another, so a layout of n
  // starts at n * (n - 1) / 2: three items start at 3 and take 3, 4, 5, and four start at 6 and
  // end at 9, the last of the ten. Hot pot layouts share their entries from 0 and take one more
  // than the count.
  const Case cases[] = {
      {ServingType::Dessert, 1, {0}, 0},       {ServingType::Dessert, 2, {1, 2}, 0},
      {ServingType::Dessert, 3, {3, 4, 5}, 0}, {ServingType::Dessert, 4, {6, 7, 8, 9}, 0},
      {ServingType::Chinese, 2, {1, 2}, 1},    {ServingType::Chinese, 4, {6, 7, 8, 9}, 1},
      {ServingType::HotPot, 1, {0, 1}, 2},     {ServingType::HotPot, 4, {0, 1, 2, 3, 4}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ServingTypeName(c.type) << " " << c.count);
    std::vector<engine::Vec2> expected;
    for (float entry : c.entries) expected.push_back({entry, c.row});
    EXPECT_EQ(config.GetPos(c.type, c.count), expected);
  }
}

TEST(CookHearthAssetConfigTest, GetPosRefusesALayoutThatDoesNotExist) {
  const CookHearthAssetConfig config = Numbered();
  struct Case {
    ServingType type;
    int count;
    const char* message;
  };
  // Covers zero, one above the largest layout, a negative count and a style outside the enum,
  // which the message shows as its number because it has no name.
  const Case cases[] = {
      {ServingType::Dessert, 0, "参数错误!!! type:Dessert,count:0"},
      {ServingType::Chinese, 5, "参数错误!!! type:Chinese,count:5"},
      {ServingType::HotPot, 5, "参数错误!!! type:HotPot,count:5"},
      {ServingType::HotPot, -1, "参数错误!!! type:HotPot,count:-1"},
      {static_cast<ServingType>(7), 1, "参数错误!!! type:7,count:1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(test::GameErrorText([&] { (void)config.GetPos(c.type, c.count); }), c.message);
}

class CookHearthAssetConfigTextTest : public ::testing::Test {
 protected:
  // The names are looked up by key in the current language, so the expected English texts hold
  // only while this is in scope.
  test::ScopedLanguage language{foundation::LanguageEnum::en};
};

TEST_F(CookHearthAssetConfigTextTest, NamesComeFromTheServingStylesKeysAndOtherFoodTypesReadTheFirst) {
  CookHearthAssetConfig config;
  config.dessertFoodNames = {"res_american_chef3_food1", "res_american_chef3_food2", "res_american_chef3_food3",
                             "res_american_chef3_food4"};
  config.hotPotFoodNames = {"res_american_chef2_food1", "res_american_chef2_food2", "res_american_chef2_food3",
                            "res_american_chef2_food4"};
  config.servingType = ServingType::Dessert;
  EXPECT_EQ(config.GetNameByFoodType(FoodType::Food3), "New York Cheesecake");
  // Values past either end, 4 and -1, both read the first name.
  EXPECT_EQ(config.GetNameByFoodType(static_cast<FoodType>(4)), "Apple Pie");
  EXPECT_EQ(config.GetNameByFoodType(static_cast<FoodType>(-1)), "Apple Pie");
  config.servingType = ServingType::HotPot;
  EXPECT_EQ(config.GetNameByFoodType(FoodType::Food4), "Jambalaya");
  config.servingType = static_cast<ServingType>(3);
  EXPECT_EQ(test::GameErrorText([&] { (void)config.GetNameByFoodType(FoodType::Food1); }), "不存在的类型");
}

TEST(CookHearthAssetConfigTest, TheIconIsThePotTheFirstItemOrTheDessert) {
  CookHearthAssetConfig config;
  // Each sprite name carries its index, so the name returned shows which entry was read.
  for (std::size_t i = 0; i < config.hotPotFoods.size(); ++i)
    config.hotPotFoods[i] = FoodTemplate("pot", engine::Sprite("hotpot" + std::to_string(i)), "TableFood", 1);
  for (std::size_t i = 0; i < config.chineseFoods.size(); ++i)
    config.chineseFoods[i] = FoodTemplate("dish", engine::Sprite("chinese" + std::to_string(i)), "TableFood", 1);
  for (std::size_t i = 0; i < config.dessertFoods.size(); ++i)
    config.dessertFoods[i] = FoodTemplate("cake", engine::Sprite("dessert" + std::to_string(i)), "TableFood", 1);
  struct Case {
    ServingType type;
    int foodType;
    const char* sprite;
  };
  // The first entry of a food type is at type * 5 for hot pot, type * 4 for Chinese and type
  // itself for dessert: hot pot type 2 reads 10 and Chinese type 3 reads 12. Types out of range, 9
  // and -2, read entry 0.
  const Case cases[] = {
      {ServingType::HotPot, 2, "hotpot10"},  {ServingType::HotPot, 0, "hotpot0"},
      {ServingType::Chinese, 3, "chinese12"}, {ServingType::Chinese, 9, "chinese0"},
      {ServingType::Dessert, 1, "dessert1"}, {ServingType::Dessert, -2, "dessert0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    config.servingType = c.type;
    EXPECT_EQ(config.GetIconByTypeAndFoodType(static_cast<FoodType>(c.foodType)).name, c.sprite);
  }
  // The fallback covers food types alone; an unknown style is still an error, even with a valid
  // food type.
  config.servingType = static_cast<ServingType>(-1);
  EXPECT_EQ(test::GameErrorText([&] { (void)config.GetIconByTypeAndFoodType(FoodType::Food1); }), "不存在的类型");
}

}  // namespace
}  // namespace game
