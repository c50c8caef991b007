#include "game/GameController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/TextRenderer.h"
#include "engine/time/FixedStepDriver.h"
#include "foundation/GameError.h"
#include "foundation/localization/Localization.h"
#include "foundation/prefs/PrefsAES.h"
#include "game/Client.h"
#include "game/scene/MenuScene.h"
#include "support/ScopedPreferenceStore.h"

namespace game {
namespace {

using foundation::PrefsAES;

class GameControllerTest : public testing::Test {
 protected:
  void SetUp() override { foundation::Localization::SetLanguage(foundation::LanguageEnum::en); }

  GameController& Start() {
    controller = &MenuScene::Build(world);
    return *controller;
  }
  Restaurant& At(std::size_t i) { return *controller->restaurants.at(i); }

  test::ScopedPreferenceStore store;
  engine::World world;
  engine::FixedStepDriver loop{world};
  GameController* controller = nullptr;
};

int OpenSeats(Restaurant& r) {
  int open = 0;
  for (const auto& seat : r.AllSeats()) open += seat->SeatState() == SeatState::Unlock ? 1 : 0;
  return open;
}

TEST_F(GameControllerTest, AFirstStartOpensOnlyTheFirstRestaurant) {
  GameController& c = Start();
  ASSERT_EQ(c.restaurants.size(), 8u);
  Restaurant& first = At(0);
  EXPECT_FALSE(first.IsLock());
  EXPECT_EQ(first.SpeedLevel(), 1);
  EXPECT_TRUE(first.GetCookHearthByIndex(0).IsUnlocked());
  EXPECT_EQ(first.GetCookHearthByIndex(0).GetFoodLevelByType(FoodType::Food1), 1);
  EXPECT_FALSE(first.GetCookHearthByIndex(1).IsUnlocked());
  EXPECT_EQ(OpenSeats(first), 8);
  for (const auto& table : first.diningTables) {
    EXPECT_EQ(table->seats[0]->SeatState(), SeatState::Unlock);
    EXPECT_EQ(table->seats[4]->SeatState(), SeatState::Unlock);
  }
  for (std::size_t i = 1; i < 8; ++i) {
    EXPECT_TRUE(At(i).IsLock()) << i;
    EXPECT_EQ(At(i).SpeedLevel(), 0) << i;
  }
  EXPECT_EQ(&c.GetRestaurantById("japanese"), &At(3));
  EXPECT_THROW(c.GetRestaurantById("martian"), std::out_of_range);
}

TEST_F(GameControllerTest, RecordsCountOnlyOnceTheTutorialIsFinished) {
  RestaurantData bought = GameController::DefaultRestaurantData();
  bought.IsLock = false;
  bought.SpeedLevel = 3;
  PrefsAES::SetString("italian", bought.ToJObject()->ToString());
  {
    engine::World first;
    GameController& c = MenuScene::Build(first);
    EXPECT_TRUE(c.restaurants[1]->IsLock()) << "ignored before the tutorial is finished";
    engine::FixedStepDriver(first).RunFor(3.0);
    EXPECT_EQ(RestaurantData(*foundation::JObject::Parse(PrefsAES::GetString("italian", ""))).SpeedLevel, 0)
        << "the first save overwrote the stored record";
  }
  PrefsAES::SetString("italian", bought.ToJObject()->ToString());
  PrefsAES::SetBool(GameController::kFinishTutorialKey, true);
  Start();
  EXPECT_FALSE(At(1).IsLock());
  EXPECT_EQ(At(1).SpeedLevel(), 3);
}

TEST_F(GameControllerTest, AnUnreadableRecordIsKeptAsideAndTheRestaurantStartsAfresh) {
  PrefsAES::SetBool(GameController::kFinishTutorialKey, true);
  PrefsAES::SetString("thai", "{\"speed_level\":2}");  // no "bar_data": unreadable
  PrefsAES::SetString("korean", "not json at all");
  engine::LogCapture log;
  Start();
  EXPECT_TRUE(At(5).IsLock());
  EXPECT_TRUE(At(4).IsLock());
  EXPECT_TRUE(log.Contains("\"thai\" cannot be read"));
  EXPECT_TRUE(log.Contains("\"korean\" cannot be read"));
  int kept = 0;
  for (const std::string& line : log.Lines())
    if (line.find(GameController::kUnreadableSuffix) != std::string::npos) ++kept;
  EXPECT_EQ(kept, 2);
  // The original texts survive the next save under their backup keys.
  loop.RunFor(3.0);
  const std::string thaiLine = log.Lines()[0].find("thai") != std::string::npos ? log.Lines()[0] : log.Lines()[1];
  const std::size_t open = thaiLine.rfind("under \"") + 7;
  const std::string backupKey = thaiLine.substr(open, thaiLine.size() - open - 1);
  EXPECT_EQ(PrefsAES::GetString(backupKey, ""), "{\"speed_level\":2}");
}

TEST_F(GameControllerTest, MealsCreditTheBalanceDoubledWhileDoubleIncomeRuns) {
  GameController& c = Start();
  engine::GameObject& item = world.CreateObject("item");
  Food& food = item.AddComponent<Food>();
  food.value = 10;
  engine::GameObject& label = world.CreateObject("label");
  ClientMoneyPopup& popup = label.AddComponent<ClientMoneyPopup>();
  popup.text = &label.AddComponent<engine::TextRenderer>("");
  Client& eater = world.CreateObject("customer").AddComponent<Client>();
  const double start = c.MoneyServices().Value();
  At(0).clientFactory->ClientHasEaten(eater, food, popup);
  EXPECT_EQ(c.MoneyServices().Value(), start + 10);
  EXPECT_EQ(popup.text->text(), "10");
  c.SetDoubleIncomeActive(true);
  At(0).clientFactory->ClientHasEaten(eater, food, popup);
  EXPECT_EQ(c.MoneyServices().Value(), start + 30);
  EXPECT_EQ(popup.text->text(), "10x2");
  EXPECT_EQ(At(0).SecondRate(), 0) << "the restaurant's own measure is fed by its factory, undoubled";
}

TEST_F(GameControllerTest, TapsOfLockedRestaurantsAreDroppedAndUnlocksForwarded) {
  GameController& c = Start();
  std::vector<std::string> taps;
  std::vector<Restaurant*> unlocked;
  c.OnCookHearthClick().AddListener([&](const std::string& id, int index) { taps.push_back(id + std::to_string(index)); });
  c.OnBarManClick().AddListener([&](const std::string& id) { taps.push_back(id + "bar"); });
  c.OnRestaurantUnlock().AddListener([&](Restaurant& r) { unlocked.push_back(&r); });
  engine::InputSystem& input = engine::InputSystem::Of(world);
  input.InjectTap(At(0).GetCookHearthByIndex(2).gameObject());
  input.InjectTap(At(1).GetCookHearthByIndex(0).gameObject());
  input.InjectTap(At(1).Bar().gameObject());
  input.InjectTap(At(0).Bar().gameObject());
  loop.RunFrames(1);
  EXPECT_EQ(taps, (std::vector<std::string>{"american2", "americanbar"}));
  At(1).Unlock();
  EXPECT_EQ(unlocked, (std::vector<Restaurant*>{&At(1)}));
}

TEST_F(GameControllerTest, SavesEveryThreeSecondsTheSameTextsWithoutChanges) {
  GameController& c = Start();
  loop.RunFor(2.9);
  EXPECT_FALSE(PrefsAES::HasKey("egyptian"));
  loop.RunFor(0.2);
  const std::string first = PrefsAES::GetString("american", "");
  EXPECT_EQ(RestaurantData(*foundation::JObject::Parse(first)), At(0).GetData());
  c.Save();
  EXPECT_EQ(PrefsAES::GetString("american", ""), first);
  EXPECT_TRUE(PrefsAES::HasKey("egyptian")) << "locked restaurants are saved too";
}

TEST_F(GameControllerTest, IndexIsByIdentity) {
  GameController& c = Start();
  EXPECT_EQ(c.GetRestaurantIndex(At(6)), 6);
  engine::World other;
  Restaurant& stranger = other.CreateObject("x").AddComponent<Restaurant>();
  try {
    c.GetRestaurantIndex(stranger);
    FAIL();
  } catch (const foundation::GameError& e) {
    EXPECT_STREQ(e.what(), "不在序列中的餐馆");
  }
}

}  // namespace
}  // namespace game
