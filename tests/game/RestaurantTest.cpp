/*
 * Drives a fully built restaurant through unlocking, speed changes, income measurement, pricing
 * and saving. SetUp builds the scene and parses the configuration but leaves Init to the tests, so
 * that a test can alter the scene first. Tests of timed behaviour advance the world with the
 * fixed-step loop, and speeds are compared with the parsed speed table. The rest read state back
 * right after the call that changes it.
 */
#include "game/Restaurant.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/time/FixedStepDriver.h"
#include "foundation/GameError.h"
#include "foundation/json/JObject.h"
#include "foundation/localization/Localization.h"
#include "game/Client.h"
#include "game/GameController.h"
#include "game/assets/ClientTemplates.h"
#include "game/data/config/ConfigParser.h"
#include "game/scene/RestaurantBuilder.h"
#include "support/GameErrorText.h"
#include "support/ScopedPreferenceStore.h"

namespace game {
namespace {

using test::GameErrorText;

// One restaurant of the shipped layout and configuration, not yet initialised.
class RestaurantTest : public testing::Test {
 protected:
  void SetUp() override {
    foundation::Localization::SetLanguage(foundation::LanguageEnum::en);
    ClientTemplates::Register(world.prefabs());
    restaurant = &RestaurantBuilder::Build(world, "american", 0);
    const ConfigParser parser(
        foundation::JObject::Parse(*engine::Resources::Load("config", engine::Resources::Type::Text)));
    // The parser ends with SetUp, while config and speeds stay as members: tests hand them to Init
    // and look up expected speeds in them.
    config = parser.GetRestaurantConfig("american");
    speeds = parser.GetSpeedConfigs();
  }
  // The default data describes a locked restaurant, so tests that need an open one call Unlock
  // afterwards.
  void Init(const RestaurantData& data = GameController::DefaultRestaurantData()) {
    restaurant->Init(config, speeds, data);
  }

  test::ScopedPreferenceStore store;
  // Must be declared before loop, which is constructed from it and destroyed first.
  engine::World world;
  engine::FixedStepDriver loop{world};
  Restaurant* restaurant = nullptr;
  RestaurantConfig config;
  SpeedConfigs speeds;
};

// The second removal leaves the table missing as well, yet the chef message comes back, which
// shows that the hearths are counted before the tables.
TEST_F(RestaurantTest, InitRefusesAMisbuiltSceneBeforeChangingAnything) {
  restaurant->diningTables.pop_back();
  EXPECT_EQ(GameErrorText([&] { Init(); }), "桌子的数量不是4个");
  restaurant->cookHearths.pop_back();
  EXPECT_EQ(GameErrorText([&] { Init(); }), "厨师灶台的数量不是3个");
  EXPECT_EQ(restaurant->SpeedLevel(), 0);
}

TEST_F(RestaurantTest, UnlockOpensTheFirstChefTwoSeatsPerTableAndLevelOne) {
  Init();
  EXPECT_TRUE(restaurant->IsLock());
  EXPECT_EQ(restaurant->bgRender->color(), (engine::Color{0.7f, 0.7f, 0.7f, 1}));
  int unlocks = 0;
  restaurant->OnUnlock().AddListener([&] { ++unlocks; });
  restaurant->Unlock();
  EXPECT_EQ(unlocks, 1);
  EXPECT_FALSE(restaurant->IsLock());
  EXPECT_EQ(restaurant->bgRender->color(), engine::Color::White());
  EXPECT_FALSE(restaurant->unlockButton->gameObject().activeSelf());
  EXPECT_EQ(restaurant->SpeedLevel(), 1);
  EXPECT_TRUE(restaurant->GetCookHearthByIndex(0).IsUnlocked());
  // Four tables of eight seats give 32, and unlocking opens the first and fifth seat of each
  // table, so the indexes 0, 4, 8, 12 and so on.
  const auto seats = restaurant->AllSeats();
  ASSERT_EQ(seats.size(), 32u);
  for (std::size_t i = 0; i < seats.size(); ++i)
    EXPECT_EQ(seats[i]->SeatState() == SeatState::Unlock, i % 8 == 0 || i % 8 == 4) << i;
  // The refused second call must not raise the event again, hence the repeated count below.
  EXPECT_EQ(GameErrorText([&] { restaurant->Unlock(); }), "该餐馆已经解锁");
  EXPECT_EQ(unlocks, 1);
}

TEST_F(RestaurantTest, AllSeatsIsAFreshCopyInTableOrder) {
  Init();
  auto seats = restaurant->AllSeats();
  // With eight seats per table, index 8 is the first seat of the second table.
  EXPECT_EQ(seats[8].get(), restaurant->diningTables[1]->seats[0].get());
  seats.clear();
  EXPECT_EQ(restaurant->AllSeats().size(), 32u);
}

// Each second the rate becomes old rate * 0.95 + income of that second * 0.05, with both factors
// in single precision. An income of 100 gives about 5, and two seconds without income bring it to
// about 4.75 and then 4.5125. The trailing digits come from the float factors widened to double.
TEST_F(RestaurantTest, TheSecondRateIsASmoothedMeasureOfEachSecond) {
  Init();
  engine::GameObject& item = world.CreateObject("item");
  Food& food = item.AddComponent<Food>();
  food.value = 100;
  engine::GameObject& label = world.CreateObject("label");
  ClientMoneyPopup& popup = label.AddComponent<ClientMoneyPopup>();
  loop.RunFrames(1);
  Client& eater = world.CreateObject("customer").AddComponent<Client>();
  // Raises the event by hand, so the food's 100 is the only income in the measured time.
  restaurant->clientFactory->ClientEaten().Invoke(eater, food, popup);
  loop.RunFor(1.0);
  EXPECT_DOUBLE_EQ(restaurant->SecondRate(), 5.000000074505806);
  loop.RunFor(1.0);
  EXPECT_DOUBLE_EQ(restaurant->SecondRate(), 4.75000001117587);
  loop.RunFor(1.0);
  EXPECT_DOUBLE_EQ(restaurant->SecondRate(), 4.512499953992664);
}

// The boosted level is fixed when the boost starts: bought level 3 runs as 13, and buying level 4
// meanwhile does not make it 14. When the boost ends, the level bought by then takes effect, here
// 4.
TEST_F(RestaurantTest, ASpeedUpRunsTenLevelsHigherAndThenTheLevelBoughtMeanwhile) {
  Init();
  restaurant->Unlock();
  restaurant->SetSpeedLevel(3);
  loop.RunFrames(1);
  restaurant->StartSpeedUp();
  EXPECT_FLOAT_EQ(restaurant->ringHearth->Speed(), speeds.GetConfigByLevel(13).RingHearthSpeed);
  restaurant->UpgradeSpeedLevel();
  EXPECT_EQ(restaurant->SpeedLevel(), 4);
  EXPECT_FLOAT_EQ(restaurant->ringHearth->Speed(), speeds.GetConfigByLevel(13).RingHearthSpeed);
  // The two checks bracket the end of the boost: still on after 119.5 seconds, off after 120.5.
  loop.RunFor(119.5);
  EXPECT_TRUE(restaurant->InSpeedUp());
  loop.RunFor(1.0);
  EXPECT_FALSE(restaurant->InSpeedUp());
  EXPECT_FLOAT_EQ(restaurant->ringHearth->Speed(), speeds.GetConfigByLevel(4).RingHearthSpeed);
  EXPECT_FLOAT_EQ(restaurant->GetCookHearthByIndex(2).MadeSpeed(), speeds.GetConfigByLevel(4).ChefSpeed);
  // The save record holds the purchased level, not the boosted one.
  EXPECT_EQ(restaurant->GetData().SpeedLevel, 4);
}

TEST_F(RestaurantTest, OutputRateCountsOpenChefsAndTheBarAtThePurchasedLevel) {
  Init();
  EXPECT_EQ(restaurant->OutputRate(), 0);
  restaurant->Unlock();
  CookHearth& chef = restaurant->GetCookHearthByIndex(0);
  // A plate can consist of several items, so the dish's worth is the sum over them.
  double dish = 0;
  for (const MakeFoodConfig& item : chef.GetMakeFoodConfig()) dish += item.Value;
  const double chefSpeed = speeds.GetConfigByLevel(1).ChefSpeed;
  EXPECT_DOUBLE_EQ(restaurant->OutputRate(), dish * chefSpeed);
  restaurant->StartSpeedUp();
  EXPECT_DOUBLE_EQ(restaurant->OutputRate(), dish * chefSpeed) << "never the boosted level";
  // The shipped numbers: dish 1 of chef 1 is worth 5 at level 1, ChefSpeed 0.25 at level 1.
  EXPECT_EQ(restaurant->OutputRate(), 1.25);
  // The bar: wine 1 is worth 25, BarManSpeed is the single-precision 0.15.
  restaurant->Bar().Unlock();
  restaurant->Bar().SetIsUnlockWine1(true);
  EXPECT_EQ(restaurant->OutputRate(), 1.25 + 25 * 0.15000000596046448);
  restaurant->Bar().SetIsUnlockWine2(true);
  // The factor is 80 and not 25 + 80 = 105: the dearer wine replaces the cheaper one in the rate
  // instead of adding to it.
  EXPECT_EQ(restaurant->OutputRate(), 1.25 + 80 * 0.15000000596046448) << "the best wine poured";
}

TEST_F(RestaurantTest, TheUnlockButtonCarriesTheRestaurantAndItsPrice) {
  Restaurant& italian = RestaurantBuilder::Build(world, "italian", 1);
  ASSERT_NE(italian.unlockButton, nullptr);
  // Emptied first, so that the id found below can only have come from Init.
  italian.unlockButton->RestaurantId.clear();
  const ConfigParser parser(
      foundation::JObject::Parse(*engine::Resources::Load("config", engine::Resources::Type::Text)));
  italian.Init(parser.GetRestaurantConfig("italian"), speeds, GameController::DefaultRestaurantData());
  EXPECT_EQ(italian.unlockButton->RestaurantId, "italian");
  ASSERT_NE(italian.unlockButton->costLabel, nullptr);
  EXPECT_EQ(italian.unlockButton->costLabel->text(), "600K");
  EXPECT_TRUE(italian.unlockButton->gameObject().activeSelf()) << "shown while the restaurant is locked";
}

// Unlocking sets level 1 and the upgrade makes it 2, so the record differs from the default one.
// It goes through JSON into a restaurant in a separate world, which shares no scene state with the
// first.
TEST_F(RestaurantTest, TheSaveRecordRoundTrips) {
  Init();
  restaurant->Unlock();
  restaurant->UpgradeSpeedLevel();
  const RestaurantData data = restaurant->GetData();
  engine::World other;
  ClientTemplates::Register(other.prefabs());
  Restaurant& again = RestaurantBuilder::Build(other, "american", 0);
  again.Init(config, speeds, RestaurantData(*data.ToJObject()));
  EXPECT_EQ(again.GetData(), data);
  EXPECT_FALSE(again.IsLock());
}

}  // namespace
}  // namespace game
