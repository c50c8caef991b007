// The "config" document that ships with the game: complete, consistent and rising.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Resources.h"
#include "foundation/json/Json.h"
#include "game/data/config/ConfigParser.h"

using namespace game;

namespace {

// The order is part of the data: american must come first, and the last test compares each
// restaurant with the one before it in this list.
const std::vector<std::string> RestaurantIDs = {"american", "italian", "chinese", "japanese",
                                                "korean",   "thai",    "english", "egyptian"};
constexpr FoodType Foods[] = {FoodType::Food1, FoodType::Food2, FoodType::Food3, FoodType::Food4};
constexpr CookHearthBuffType Buffs[] = {CookHearthBuffType::Color, CookHearthBuffType::Flavor, CookHearthBuffType::Taste};
constexpr BarManAttribute Attributes[] = {BarManAttribute::Flavor, BarManAttribute::Taste};
constexpr WineType Wines[] = {WineType::Wine1, WineType::Wine2, WineType::Wine3};

// Loads and parses the document once for the whole suite and shares the root through a static
// member. The tests only read it, so they don't depend on their order. The root is released when
// the suite ends.
class ShippedConfigTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const auto text = engine::Resources::Load("config", engine::Resources::Type::Text);
    ASSERT_TRUE(text.has_value());
    root = foundation::JObject::Parse(*text);
    ASSERT_TRUE(root);
  }
  static void TearDownTestSuite() { root = nullptr; }

  static inline foundation::JRef<foundation::JObject> root;
};

// Prices of levels first ... last exist and rise strictly with the level.
template <typename Cost>
void ExpectRising(int first, int last, Cost cost, const std::string& what) {
  // Starting from 0 means that the first value must itself be above 0. If last is below first the
  // loop never runs and nothing is checked, so callers make sure beforehand that at least one
  // level exists where that matters.
  double previous = 0;
  for (int level = first; level <= last; ++level) {
    const double price = cost(level);
    EXPECT_GT(price, previous) << what << " level " << level;
    previous = price;
  }
}

// What one restaurant earns at the start of each stage and what that stage costs.
struct Scale {
  double unlock;
  // Value of the first chef's Food1.
  double firstDish;
  double firstWine;
  // Price of speed level 2, the lowest level whose price these tests look up.
  double firstSpeed;
  // Price of seat number 32, the end of the seat range checked above.
  double lastSeat;
};

}  // namespace

// Each normal level has a boosted partner ten levels higher in the same table, so level 3 is
// paired with level 13. Both must exist for every level that can be bought.
TEST_F(ShippedConfigTest, SpeedTableHoldsEveryLevelAndItsBoostedRow) {
  const ConfigParser parser(root);
  const SpeedConfigs speeds = parser.GetSpeedConfigs();
  // The highest speed level sold by any restaurant, because one speed table serves them all. With
  // 11 levels, row 11 would have to be both the partner of level 1 and a normal level, hence the
  // limit of 10 below.
  int reachable = 0;
  for (const auto& id : RestaurantIDs) reachable = std::max(reachable, parser.GetRestaurantConfig(id).SpeedUnlockConfigs.MaxLevel);
  ASSERT_GE(reachable, 2);
  ASSERT_LE(reachable, 10);  // a boosted row ten levels up must not hit a normal level
  // Holds default values at first, the same as level 0 gives, so level 1 already has to improve on
  // them.
  SpeedConfig previous;
  for (int level = 1; level <= reachable; ++level) {
    const SpeedConfig normal = speeds.GetConfigByLevel(level);
    const SpeedConfig boosted = speeds.GetConfigByLevel(level + 10);
    // From one normal level to the next only the chef, customer-making and barman speeds have to
    // rise. The boosted row must beat its normal level in all six.
    EXPECT_GT(normal.ChefSpeed, previous.ChefSpeed) << level;
    EXPECT_GT(normal.MakeClientSpeed, previous.MakeClientSpeed) << level;
    EXPECT_GT(normal.BarManSpeed, previous.BarManSpeed) << level;
    EXPECT_GT(boosted.ChefSpeed, normal.ChefSpeed) << level;
    EXPECT_GT(boosted.RingHearthSpeed, normal.RingHearthSpeed) << level;
    EXPECT_GT(boosted.ClientMoveSpeed, normal.ClientMoveSpeed) << level;
    EXPECT_GT(boosted.MakeClientSpeed, normal.MakeClientSpeed) << level;
    EXPECT_GT(boosted.BarManSpeed, normal.BarManSpeed) << level;
    EXPECT_GT(boosted.ClientEatSpeed, normal.ClientEatSpeed) << level;
    previous = normal;
  }
  // The general buff row is the boosted partner of level 1, that is 1 + 10.
  EXPECT_EQ(speeds.GetBuffConfig(), speeds.GetConfigByLevel(11));
}

TEST_F(ShippedConfigTest, AmericanComesFirstAndEveryRestaurantHasRows) {
  const auto rows = root["Attribute"]->AsArray();
  EXPECT_EQ(rows->First()["RestaurantID"]->AsString(), "american");
  for (const auto& id : RestaurantIDs) {
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& row : *rows) count += row["RestaurantID"]->AsString() == id;
    EXPECT_GT(count, 0) << id;
  }
}

// Walks through the lookups for each restaurant over the full range of levels. A missing row
// throws and so fails the test, while a price that is flat or falls is reported with its level.
TEST_F(ShippedConfigTest, EveryLookupTheGameMakesSucceedsAndPricesRise) {
  const ConfigParser parser(root);
  for (const auto& id : RestaurantIDs) {
    const RestaurantConfig config = parser.GetRestaurantConfig(id);
    const SpeedUnlockConfigs& speed = config.SpeedUnlockConfigs;
    // Starts at 2, as level 1 has no price to check. A restaurant whose highest level is below 2
    // would pass here without a comparison.
    ExpectRising(2, speed.MaxLevel, [&](int level) { return speed.GetCost(level); }, id + " speed");
    // Covers the 29 seat numbers from 4 to 32.
    ExpectRising(4, 32, [&](int number) { return config.SeatsConfigs.GetCostByLevel(number); }, id + " seats");

    for (const CookHearthConfigs& chef : config.CookHearthConfigs) {
      EXPECT_GT(chef.UnlockCost, 0) << chef.ChefID;
      for (const auto buff : Buffs) {
        const int max = chef.GetMaxLevelByCookHeartType(buff);
        const std::string what = chef.ChefID + " " + std::string(CookHearthBuffTypeName(buff));
        // Needed before the rising checks, which would pass without looking at anything if the
        // maximum were 0.
        ASSERT_GE(max, 1) << what;
        ExpectRising(1, max, [&](int level) { return chef.GetCostByCookHearthTypeAndLevel(buff, level); }, what);
        // The first level bought must raise the chef's factor above the untrained 1.
        ExpectRising(1, max, [&](int level) { return chef.GetValueByCookHearthBuffTypeAndLevel(buff, level) - 1.0; }, what);
        // Level 0 is stored as 0, not 1, so code that reads an untrained buff can't use the value
        // directly as a factor.
        EXPECT_EQ(chef.GetValueByCookHearthBuffTypeAndLevel(buff, 0), 0);
      }
      // Reset for each chef: dishes must gain value from Food1 to Food4 within one chef, with no
      // comparison between chefs.
      double previousDish = 0;
      for (const auto food : Foods) {
        const int max = chef.GetMaxLevelByFoodType(food);
        const std::string what = chef.ChefID + " " + std::string(FoodTypeName(food));
        ASSERT_GE(max, 1) << what;
        EXPECT_LE(max, 4) << what;  // a plate holds at most four items
        ExpectRising(1, max, [&](int level) { return chef.GetCostByFoodTypeAndLevel(food, level); }, what);
        EXPECT_GT(chef.GetValueByFoodType(food), previousDish) << what;
        previousDish = chef.GetValueByFoodType(food);
      }
    }

    const BarManConfigs& barMan = config.BarManConfigs;
    EXPECT_GT(barMan.UnlockCost, 0) << id;
    for (const auto attribute : Attributes) {
      const int max = barMan.GetMaxLevelByAttribute(attribute);
      const std::string what = id + " barman " + std::string(BarManAttributeName(attribute));
      ASSERT_GE(max, 1) << what;
      ExpectRising(1, max, [&](int level) { return barMan.GetBuffManUnlockCostByManAttributeAndLevel(attribute, level); }, what);
      // Taking away 1 makes the first level's factor exceed 1, as for the chefs: 1.25 passes as
      // 0.25, while 1.0 would fail.
      ExpectRising(1, max, [&](int level) { return barMan.GetBuffByManAttributeAndLevel(attribute, level) - 1.0; }, what);
    }
    // A later wine has to be worth more and also cost more to unlock, so the two are tracked
    // separately.
    double previousWine = 0;
    double previousWinePrice = 0;
    for (const auto wine : Wines) {
      EXPECT_GT(barMan.GetValueByWineType(wine), previousWine) << id;
      EXPECT_GT(barMan.GetUnlockCostByWineType(wine), previousWinePrice) << id;
      previousWine = barMan.GetValueByWineType(wine);
      previousWinePrice = barMan.GetUnlockCostByWineType(wine);
    }
  }
}

// Collects five figures per restaurant and requires each to be at least double that of the
// restaurant before, so a first dish worth 10 must be followed by one worth 20 or more.
TEST_F(ShippedConfigTest, EachRestaurantEarnsAndCostsClearlyMoreThanTheOneBefore) {
  const ConfigParser parser(root);
  std::vector<Scale> scales;
  for (const auto& id : RestaurantIDs) {
    const RestaurantConfig config = parser.GetRestaurantConfig(id);
    // The values are matched to the fields of Scale by position. All are doubles, so a swapped
    // pair would still compile and compare the wrong amounts.
    scales.push_back({config.UnlockCost, config.CookHearthConfigs[0].GetValueByFoodType(FoodType::Food1),
                      config.BarManConfigs.GetValueByWineType(WineType::Wine1), config.SpeedUnlockConfigs.GetCost(2),
                      config.SeatsConfigs.GetCostByLevel(32)});
  }
  EXPECT_EQ(scales[0].unlock, 0);  // the first restaurant opens for free
  for (std::size_t i = 1; i < scales.size(); ++i) {
    const std::string what = RestaurantIDs[i] + " after " + RestaurantIDs[i - 1];
    // The first restaurant costs 0, and doubling that demands nothing of the second. The factor is
    // therefore applied from the third onwards, and the check for a price above 0 covers the
    // second.
    if (i > 1) {
      EXPECT_GE(scales[i].unlock, 2 * scales[i - 1].unlock) << what;
    }
    EXPECT_GT(scales[i].unlock, 0) << what;
    EXPECT_GE(scales[i].firstDish, 2 * scales[i - 1].firstDish) << what;
    EXPECT_GE(scales[i].firstWine, 2 * scales[i - 1].firstWine) << what;
    EXPECT_GE(scales[i].firstSpeed, 2 * scales[i - 1].firstSpeed) << what;
    EXPECT_GE(scales[i].lastSeat, 2 * scales[i - 1].lastSeat) << what;
  }
}
