/*
 * Checks buying in the game: UpgradeServices tests the conditions, takes the price from the
 * balance, changes the restaurant and reports the spending. The tests run on the real scene with a
 * recording reporter and a video that is finished by hand. A refusal is a GameError with a Chinese
 * message and must change nothing, while a failed lookup throws std::out_of_range. The barman can
 * also be had through a video, and then the reward waits for the video's result.
 */
#include "game/upgrade/UpgradeServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "foundation/GameError.h"
#include "foundation/json/JObject.h"
#include "foundation/prefs/PrefsAES.h"
#include "game/Bar.h"
#include "game/CookHearth.h"
#include "game/DiningTable.h"
#include "game/Extension.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/Seat.h"
#include "game/data/ads/RewardedVideo.h"
#include "game/data/save/RestaurantData.h"
#include "game/data/stats/StatReporter.h"
#include "game/scene/MenuScene.h"
#include "support/GameErrorText.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedPreferenceStore.h"

namespace game {
namespace {

using test::GameErrorText;

struct RecordingStats : StatReporter {
  struct Event {
    std::string id;
    Params params;
  };
  // The id is copied into a string, because a view does not keep its text alive after the call.
  void Trigger(std::string_view id, const Params& params) override { events.push_back({std::string(id), params}); }
  std::vector<Event> events;
};

// A video the test plays by hand: ready or not, and finished with the result it chooses.
struct FakeVideo : RewardedVideo {
  bool ready = true;
  std::vector<std::string> tips;
  std::vector<bool> muted;
  // Set by ShowVideo and used up by Finish, so each Finish needs a video started before it.
  ResultHandler finish;

  void Finish(const char* resultJson) {
    // Moved to a local first, so a handler that starts another video can set finish anew without
    // replacing the function that is running.
    ResultHandler handler = std::move(finish);
    handler(foundation::JObject::Parse(resultJson));
  }

 protected:
  bool IsVideoReady() override { return ready; }
  void ShowVideo(ResultHandler onStart, ResultHandler onFinish) override {
    // Reports the start at once but holds back the end, which lets a test look at the state while
    // the video plays.
    onStart(foundation::JObject::Parse("{}"));
    finish = std::move(onFinish);
  }
  void ShowTip(const std::string& text) override { tips.push_back(text); }
  void SetMusicMuted(bool value) override { muted.push_back(value); }
};

// The shipped scene and configuration: the first restaurant open, 10000 in hand.
class UpgradeServicesTest : public testing::Test {
 protected:
  UpgradeServicesTest() {
    controller = &MenuScene::Build(world);
    services = &controller->UpgradeServices();
    services->SetStatReporter(stats);
    services->SetRewardedVideo(video);
  }

  Restaurant& At(std::size_t i) { return *controller->restaurants.at(i); }
  Restaurant& First() { return At(0); }
  const std::string& FirstID() { return First().ID; }
  double Money() { return controller->MoneyServices().Value(); }
  // Adds the difference, because the balance is moved through AddMoney: from 10000 to 0 it adds
  // -10000. A negative value would make AddMoney throw.
  void SetMoney(double value) { controller->MoneyServices().AddMoney(value - Money()); }
  std::size_t LockedSeats(Restaurant& r) { return Extension::GetAllLockSeats(r.AllSeats()).size(); }

  // The store's file after a save, byte for byte.
  std::string SavedBytes() {
    controller->Save();
    store.Store().Flush();
    std::ifstream in(store.Store().File().MainPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Members are built from the top and destroyed from the bottom. The language and the store
  // therefore exist before the scene is built in world, and they outlast it.
  test::ScopedLanguage language{foundation::LanguageEnum::en};
  test::ScopedPreferenceStore store;
  engine::World world;
  GameController* controller = nullptr;
  UpgradeServices* services = nullptr;
  std::shared_ptr<RecordingStats> stats = std::make_shared<RecordingStats>();
  std::shared_ptr<FakeVideo> video = std::make_shared<FakeVideo>();
};

TEST_F(UpgradeServicesTest, TheControllerHandsOutOneService) {
  EXPECT_EQ(&controller->UpgradeServices(), services);
}

TEST_F(UpgradeServicesTest, ABalanceEqualToThePriceBuysAndTheSpendingIsReported) {
  // The first restaurant starts at speed level 1, and GetCost takes the level being bought, so the
  // next purchase costs GetCost(2).
  const double price = First().RestaurantConfig().SpeedUnlockConfigs.GetCost(2);
  SetMoney(price);
  services->UpgradeSpeed(FirstID());
  EXPECT_EQ(First().SpeedLevel(), 2);
  EXPECT_EQ(Money(), 0);
  ASSERT_EQ(stats->events.size(), 1u);
  EXPECT_EQ(stats->events[0].id, "消耗货币");
  // The order counts: other tests read the restaurant at index 1 and the type at index 2. The
  // count is the price cut to a whole number.
  const StatReporter::Params expected = {{"count", std::to_string(static_cast<long>(price))},
                                         {"restaurant", "american"},
                                         {"type", "升级速度"}};
  EXPECT_EQ(stats->events[0].params, expected);
}

TEST_F(UpgradeServicesTest, WithFourSeatsOpenASeatCostsPurchaseFiveAndLeavesTwentySevenLocked) {
  const std::vector<engine::Ref<Seat>> seats = First().AllSeats();
  // Four of the 32 seats are open, so the next is the fifth, priced as level 5, and 28 - 1 = 27
  // stay locked.
  for (std::size_t i = 0; i < seats.size(); ++i) seats[i]->SetSeatState(i < 4 ? SeatState::Unlock : SeatState::Lock);
  const double price = First().RestaurantConfig().SeatsConfigs.GetCostByLevel(5);
  const double before = Money();
  // A seat bought outside the tutorial is drawn at random; the seed makes the draw repeatable.
  engine::Random::Seed(7);
  Seat& opened = services->UpgradeSeats(FirstID(), false);
  EXPECT_EQ(opened.SeatState(), SeatState::Unlock);
  EXPECT_EQ(LockedSeats(First()), 27u);
  EXPECT_EQ(Money(), before - price);
  EXPECT_EQ(stats->events.at(0).params.at(2).second, "升级座位");

  // The tutorial flag opens one fixed seat, the sixth at the fourth table. The count drops to 26
  // only if the draw above left that seat locked, so another seed could upset this check.
  Seat& tutorial = services->UpgradeSeats(FirstID(), true);
  EXPECT_EQ(&tutorial, First().diningTables[3]->seats[5].get());
  EXPECT_EQ(tutorial.SeatState(), SeatState::Unlock);
  EXPECT_EQ(LockedSeats(First()), 26u);
}

TEST_F(UpgradeServicesTest, ADishWaitsForThePreviousAtItsHighestLevel) {
  SetMoney(1e12);
  const CookHearthConfigs& config = First().RestaurantConfig().CookHearthConfigs[0];
  CookHearth& chef = First().GetCookHearthByIndex(0);
  const int max = config.GetMaxLevelByFoodType(FoodType::Food1);
  ASSERT_GT(max, 1);
  // Food1 starts at level 1. With a highest level of 4 the loop buys 2, 3 and 4, and before each
  // purchase Food2 is refused because Food1 is still below its top.
  for (int level = 2; level <= max; ++level) {
    EXPECT_EQ(GameErrorText([&] { services->UpgradeFood(FirstID(), 0, FoodType::Food2); }), "上一个食物未解锁");
    const double before = Money();
    services->UpgradeFood(FirstID(), 0, FoodType::Food1);
    EXPECT_EQ(chef.GetFoodLevelByType(FoodType::Food1), level);
    EXPECT_EQ(Money(), before - config.GetCostByFoodTypeAndLevel(FoodType::Food1, level));
  }
  EXPECT_EQ(GameErrorText([&] { services->UpgradeFood(FirstID(), 0, FoodType::Food1); }), "已经满级了");
  // Food2 was at 0, so its first purchase is both the unlocking and level 1.
  services->UpgradeFood(FirstID(), 0, FoodType::Food2);
  EXPECT_EQ(chef.GetFoodLevelByType(FoodType::Food2), 1);
  EXPECT_EQ(stats->events.back().params.at(2).second, "厨师0菜品");
}

TEST_F(UpgradeServicesTest, TheBarmanBringsWineOneAndWinesAreBoughtInOrder) {
  SetMoney(1e12);
  Bar& bar = First().Bar();
  EXPECT_EQ(GameErrorText([&] { services->UnlockWine(FirstID(), WineType::Wine1); }), "酒保还未解锁");
  services->UnlockBarMan(FirstID());
  EXPECT_TRUE(bar.IsUnlocked());
  EXPECT_TRUE(bar.IsUnlockWine1());
  EXPECT_EQ(GameErrorText([&] { services->UnlockWine(FirstID(), WineType::Wine3); }), "上一个食物未解锁");
  services->UnlockWine(FirstID(), WineType::Wine2);
  EXPECT_TRUE(bar.IsUnlockWine2());
  services->UnlockWine(FirstID(), WineType::Wine3);
  EXPECT_TRUE(bar.IsUnlockWine3());
  services->UpgradeBarAttribute(FirstID(), BarManAttribute::Taste);
  EXPECT_EQ(bar.TasteLevel(), 1);
  std::vector<std::string> types;
  for (const auto& event : stats->events) types.push_back(event.params.at(2).second);
  // Four purchases, four reports: the two refused wines left none, and Wine1 came with the barman
  // without one of its own.
  EXPECT_EQ(types, (std::vector<std::string>{"解锁酒保", "解锁酒水", "解锁酒水", "升级酒保属性"}));
}

TEST_F(UpgradeServicesTest, ChefsAreHiredAndTrainedUnderTheirNumbers) {
  SetMoney(1e12);
  const CookHearthConfigs& config = First().RestaurantConfig().CookHearthConfigs[1];
  const double before = Money();
  services->UnlockChef(FirstID(), 1);
  services->UpgradeChefAttribute(FirstID(), 1, CookHearthBuffType::Flavor);
  EXPECT_TRUE(First().GetCookHearthByIndex(1).IsUnlocked());
  EXPECT_EQ(First().GetCookHearthByIndex(1).FlavorLevel(), 1);
  // The prices are subtracted in the order they were paid, so both sides round alike and exact
  // equality can hold.
  EXPECT_EQ(Money(), before - config.UnlockCost -
                         config.GetCostByCookHearthTypeAndLevel(CookHearthBuffType::Flavor, 1));
  EXPECT_EQ(stats->events.at(0).params.at(2).second, "解锁厨师1");
  EXPECT_EQ(stats->events.at(1).params.at(2).second, "升级厨师1");
}

TEST_F(UpgradeServicesTest, RestaurantsOpenInTheirOrder) {
  SetMoney(1e12);
  services->UnlockRestaurant(At(1).ID);
  EXPECT_FALSE(At(1).IsLock());
  EXPECT_EQ(At(1).SpeedLevel(), 1);
  EXPECT_EQ(stats->events.at(0).params.at(1).second, At(1).ID);
  EXPECT_EQ(stats->events.at(0).params.at(2).second, "解锁餐馆");
  // Open but behind a locked one: the predecessor is asked first.
  At(3).Unlock();
  EXPECT_EQ(GameErrorText([&] { services->UnlockRestaurant(At(3).ID); }), "上一个餐馆未解锁");
}

TEST_F(UpgradeServicesTest, LookupsThatFailAreNotRefusals) {
  EXPECT_THROW(services->UpgradeSpeed("martian"), std::out_of_range);
  // A restaurant has three chefs, indexed 0 to 2, so 3 is the first index outside.
  EXPECT_THROW(services->UnlockChef(FirstID(), 3), std::out_of_range);
}

// Every refusal: the message, and nothing changed (store, balance, statistics, random draws).
TEST_F(UpgradeServicesTest, EveryRefusalLeavesEverythingAsItWas) {
  // arrange brings the scene to where the call must fail. It runs before the snapshot, so its own
  // changes are not taken for changes made by the call.
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::function<void()> call;
    const char* message;
  };
  const std::string first = FirstID();
  const std::string second = At(1).ID;
  const std::string third = At(2).ID;
  // Looked up on each use, because controller points to a new world in each case; a reference
  // taken here would stay with the fixture's world.
  const auto chef0 = [&]() -> CookHearth& { return First().GetCookHearthByIndex(0); };
  const auto bar = [&]() -> Bar& { return First().Bar(); };
  const auto openAllSeats = [&] {
    for (const auto& seat : First().AllSeats()) seat->SetSeatState(SeatState::Unlock);
  };
  // Where two refusals would fit, the row fixes which comes first: a locked chef is reported
  // before the missing money. Two rows pass the tutorial flag and show that it lifts neither the
  // price of a seat nor the lock of a restaurant. A chef attribute has its own wording for too
  // little money, 金币不足, where the other purchases say 钱不够.
  const std::vector<Case> cases = {
      {"speed, locked restaurant", [] {}, [&] { services->UpgradeSpeed(second); }, "餐馆未解锁"},
      {"speed at the top", [&] { First().SetSpeedLevel(First().RestaurantConfig().SpeedUnlockConfigs.MaxLevel); },
       [&] { services->UpgradeSpeed(first); }, "已经最大等级"},
      {"speed, short", [&] { SetMoney(0); }, [&] { services->UpgradeSpeed(first); }, "钱不够"},
      {"seats, locked restaurant", [] {}, [&] { services->UpgradeSeats(second, false); }, "餐馆未解锁"},
      {"seats, all open", openAllSeats, [&] { services->UpgradeSeats(first, false); }, "已经最大等级"},
      {"seats, short", [&] { SetMoney(0); }, [&] { services->UpgradeSeats(first, true); }, "钱不够"},
      {"chef attribute, locked chef and short", [&] { SetMoney(0); },
       [&] { services->UpgradeChefAttribute(first, 2, CookHearthBuffType::Color); }, "该厨师还未解锁"},
      {"chef attribute, short", [&] { SetMoney(0); },
       [&] { services->UpgradeChefAttribute(first, 0, CookHearthBuffType::Color); }, "金币不足"},
      {"chef attribute at the top", [&] { chef0().SetTasteLevel(5); },
       [&] { services->UpgradeChefAttribute(first, 0, CookHearthBuffType::Taste); }, "已经满级了"},
      {"chef, hired", [] {}, [&] { services->UnlockChef(first, 0); }, "已经解锁"},
      {"chef, short", [&] { SetMoney(0); }, [&] { services->UnlockChef(first, 1); }, "钱不够"},
      {"dish, previous below its top", [&] { SetMoney(1e12); },
       [&] { services->UpgradeFood(first, 0, FoodType::Food2); }, "上一个食物未解锁"},
      {"dish at the top", [&] { chef0().SetFoodLevelByType(FoodType::Food1, 4); },
       [&] { services->UpgradeFood(first, 0, FoodType::Food1); }, "已经满级了"},
      {"dish, short", [&] { SetMoney(0); }, [&] { services->UpgradeFood(first, 0, FoodType::Food1); }, "钱不够"},
      {"barman, hired", [&] { bar().Unlock(); }, [&] { services->UnlockBarMan(first); }, "已经解锁"},
      {"barman, short", [&] { SetMoney(0); }, [&] { services->UnlockBarMan(first); }, "钱不够"},
      {"barman by video, hired", [&] { bar().Unlock(); }, [&] { services->AdUnlockBarMan(first, false, {}); },
       "已经解锁"},
      {"barman by video, locked restaurant", [] {}, [&] { services->AdUnlockBarMan(second, true, {}); },
       "餐馆未解锁"},
      {"wine, no barman", [] {}, [&] { services->UnlockWine(first, WineType::Wine1); }, "酒保还未解锁"},
      {"wine, previous not bought", [&] { bar().Unlock(); }, [&] { services->UnlockWine(first, WineType::Wine3); },
       "上一个食物未解锁"},
      {"wine, short", [&] { bar().Unlock();
         SetMoney(0); }, [&] { services->UnlockWine(first, WineType::Wine2); },
       "钱不够"},
      {"barman attribute, no barman", [] {},
       [&] { services->UpgradeBarAttribute(first, BarManAttribute::Flavor); }, "酒保还未解锁"},
      {"barman attribute at the top", [&] { bar().Unlock();
         bar().SetFlavorLevel(5); },
       [&] { services->UpgradeBarAttribute(first, BarManAttribute::Flavor); }, "已经满级了"},
      {"barman attribute, short", [&] { bar().Unlock();
         SetMoney(0); },
       [&] { services->UpgradeBarAttribute(first, BarManAttribute::Flavor); }, "钱不够"},
      {"restaurant, previous locked", [] {}, [&] { services->UnlockRestaurant(third); }, "上一个餐馆未解锁"},
      {"restaurant, open", [] {}, [&] { services->UnlockRestaurant(first); }, "餐馆已经解锁"},
      {"restaurant, short", [&] { SetMoney(0); }, [&] { services->UnlockRestaurant(second); }, "钱不够"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh store and scene.
    test::ScopedPreferenceStore caseStore;
    engine::World caseWorld;
    // Points the fixture at the case's own world; First, At and Money follow it.
    controller = &MenuScene::Build(caseWorld);
    services = &controller->UpgradeServices();
    // The service is new, so it needs the reporter again. No video is set, since the rows about
    // videos are refused before one is needed.
    services->SetStatReporter(stats);
    // The recorder is shared by all cases, so events left from the case before must go.
    stats->events.clear();
    c.arrange();
    const std::string before = SavedBytes();
    const double money = Money();
    // Both seedings with 11 start the same sequence. If the call drew a number, next would be a
    // later value of it and differ from the first value, read at the end.
    engine::Random::Seed(11);
    EXPECT_EQ(GameErrorText(c.call), c.message);
    const double next = engine::Random::Value();
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_EQ(Money(), money);
    EXPECT_TRUE(stats->events.empty());
    engine::Random::Seed(11);
    EXPECT_EQ(next, engine::Random::Value()) << "no seat was drawn";
  }
}

TEST_F(UpgradeServicesTest, APurchaseIsInTheNextSave) {
  const double before = Money();
  const double price = First().RestaurantConfig().SpeedUnlockConfigs.GetCost(2);
  services->UpgradeSpeed(FirstID());
  // Runs for one save interval, so the periodic save happens without a call to Save. The exact
  // balance below also needs that no customer pays within that time.
  engine::FixedStepDriver(world).RunFor(GameController::kSaveIntervalSeconds);
  const RestaurantData saved(*foundation::JObject::Parse(foundation::PrefsAES::GetString(FirstID(), "")));
  EXPECT_EQ(saved.SpeedLevel, 2);
  EXPECT_EQ(foundation::PrefsAES::GetDouble("money_services_money", 0), before - price);
}

TEST_F(UpgradeServicesTest, TheTutorialHiresTheBarmanAtOnceAndSilently) {
  bool done = false;
  // With the tutorial flag the barman is there when the call returns. No video plays, nothing is
  // reported and the callback is not run, so a caller must not wait for it.
  services->AdUnlockBarMan(FirstID(), true, [&] { done = true; });
  EXPECT_TRUE(First().Bar().IsUnlocked());
  EXPECT_FALSE(done);
  EXPECT_TRUE(stats->events.empty());
  EXPECT_TRUE(video->muted.empty());
}

TEST_F(UpgradeServicesTest, WithoutAReadyVideoThePlayerIsToldSo) {
  video->ready = false;
  services->AdUnlockBarMan(FirstID(), false, [] { FAIL() << "no reward without a video"; });
  EXPECT_EQ(video->tips, (std::vector<std::string>{"No video is ready yet. Please try again later."}));
  EXPECT_FALSE(First().Bar().IsUnlocked());
  EXPECT_TRUE(video->muted.empty());
}

TEST_F(UpgradeServicesTest, OnlyAVideoFinishedWithStatusTrueHiresTheBarman) {
  int done = 0;
  // A false status, a missing one and text in its place all count as not finished. Only the JSON
  // value true gives the reward.
  for (const char* result : {R"({"Status":false})", R"({})", R"({"Status":"yes"})"}) {
    SCOPED_TRACE(result);
    services->AdUnlockBarMan(FirstID(), false, [&] { ++done; });
    video->Finish(result);
    EXPECT_FALSE(First().Bar().IsUnlocked());
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(stats->events.empty());
  }
  services->AdUnlockBarMan(FirstID(), false, [&] { ++done; });
  EXPECT_EQ(video->muted.back(), true) << "the music is off while the video plays";
  // Read while the video plays, so that a price taken at its end would show.
  const double money = Money();
  video->Finish(R"({"Status":true})");
  EXPECT_EQ(video->muted.back(), false);
  EXPECT_TRUE(First().Bar().IsUnlocked());
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Money(), money) << "a video costs nothing";
  ASSERT_EQ(stats->events.size(), 1u);
  EXPECT_EQ(stats->events[0].id, "使用激励视频");
  // Unlike a purchase, this report carries no count and no restaurant.
  EXPECT_EQ(stats->events[0].params, (StatReporter::Params{{"type", "解锁酒保"}}));
}

}  // namespace
}  // namespace game
