/*
 * Checks the lifetime statistics by running the real scene in simulated time and counting the same
 * events from outside. The first test compares the figures with its own counts, quits, reopens the
 * store and builds a second world to see that they were kept. The second starts from damaged
 * entries, which have to be in the store before MenuScene::Build. The clock is a static function
 * that the fixture replaces, so dates can be compared exactly.
 */
#include "game/stats/GameStatistics.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "foundation/localization/Localization.h"
#include "foundation/prefs/PrefsAES.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/scene/MenuScene.h"
#include "foundation/json/JObject.h"
#include "game/data/ads/RewardedVideo.h"
#include "game/upgrade/UpgradeServices.h"
#include "support/ScopedPreferenceStore.h"

namespace game {
namespace {

using foundation::PrefsAES;

class GameStatisticsTest : public testing::Test {
 protected:
  void SetUp() override {
    foundation::Localization::SetLanguage(foundation::LanguageEnum::en);
    PrefsAES::SetBool(GameController::kFinishTutorialKey, true);
    GameStatistics::clock = [] { return std::int64_t{1'700'000'000}; };
  }
  void TearDown() override { GameStatistics::clock = previousClock; }

  test::ScopedPreferenceStore store;
  // Taken when the fixture is built, before SetUp replaces the clock, so TearDown can put the
  // former one back.
  std::function<std::int64_t()> previousClock = GameStatistics::clock;
};

// A video that ends as soon as it is shown, with the finish status chosen.
struct InstantVideo : RewardedVideo {
  bool status = true;

 protected:
  bool IsVideoReady() override { return true; }
  // Calls onFinish before returning, so the video is over by the time Play comes back. The start
  // handler is not called.
  void ShowVideo(ResultHandler, ResultHandler onFinish) override {
    onFinish(foundation::JObject::Parse(status ? "{\"Status\":true}" : "{\"Status\":false}"));
  }
};

// What one session did, counted from the outside by the same events.
struct Observed {
  long eaten = 0, served = 0, angry = 0;
  double tips = 0;
};

TEST_F(GameStatisticsTest, ASessionsFiguresMatchWhatHappenedAndSurviveARestart) {
  Observed seen;
  double earned = 0, spent = 0;
  std::int64_t videos = 0;
  double bestDiner = 0;
  {
    engine::World world;
    GameController& controller = MenuScene::Build(world);
    GameStatistics* stats = GameStatistics::Of(world);
    ASSERT_NE(stats, nullptr);
    std::vector<engine::Subscription> counters;
    for (const auto& r : controller.restaurants) {
      counters.push_back(r->ClientEaten().Subscribe([&](Food&, ClientMoneyPopup&) { ++seen.eaten; }));
      counters.push_back(r->ClientLeaving().Subscribe([&](bool angry, double tip) {
        // The conditional picks the counter itself, so exactly one of the two goes up for each
        // customer who leaves.
        ++(angry ? seen.angry : seen.served);
        seen.tips += tip;
      }));
    }
    // Taken after the scene is built and before any time runs, as the starting point for the money
    // equation below.
    const double startBalance = controller.MoneyServices().Value();
    engine::FixedStepDriver loop(world);
    loop.RunFor(60);
    controller.UpgradeServices().UpgradeSpeed("american");
    controller.UpgradeServices().UpgradeSeats("american", false);
    loop.RunFor(60);
    // One video watched to its end, one given up: only the first counts.
    InstantVideo video;
    video.Play("礼物", nullptr, nullptr);
    video.status = false;
    video.Play("礼物", nullptr, nullptr);
    stats->RecordOfflineEarnings(125);
    stats->RecordTipCollected(seen.tips);  // as if every pile left was tapped

    EXPECT_GT(seen.eaten, 10);
    EXPECT_GT(seen.served, 0);
    EXPECT_EQ(stats->ItemsEaten(), seen.eaten);
    EXPECT_EQ(stats->CustomersServed(), seen.served);
    EXPECT_EQ(stats->CustomersAngry(), seen.angry);
    EXPECT_DOUBLE_EQ(stats->Tips(), seen.tips);
    EXPECT_GT(stats->MoneySpent(), 0);
    // The balance is start + earned - spent, solved here for earned. Starting at 10000, earning
    // 500 and spending 300 leaves 10200, and 10200 - 10000 + 300 is 500. The tolerance covers
    // doubles summed in a different order.
    EXPECT_NEAR(stats->MoneyEarned(), controller.MoneyServices().Value() - startBalance + stats->MoneySpent(), 1e-6);
    EXPECT_EQ(stats->VideosWatched(), 1);
    EXPECT_DOUBLE_EQ(stats->OfflineEarnings(), 125);
    EXPECT_NEAR(stats->SecondsPlayed(), 120, 0.1);
    EXPECT_EQ(stats->FirstStarted(), 1'700'000'000);
    ASSERT_EQ(stats->Restaurants().size(), 8u);
    EXPECT_EQ(stats->Restaurants()[0].opened->Value(), 1'700'000'000);
    EXPECT_EQ(stats->Restaurants()[1].opened->Value(), 0) << "never opened";
    EXPECT_GT(stats->Restaurants()[0].bestRate->Value(), 0);
    // Copied out now, because stats belongs to the world and is gone after this block.
    earned = stats->MoneyEarned();
    spent = stats->MoneySpent();
    videos = stats->VideosWatched();
    bestDiner = stats->Restaurants()[0].bestRate->Value();
    world.Quit();
  }
  store.Reopen();
  // A later time, so a second start that wrote its own date over the first would show.
  GameStatistics::clock = [] { return std::int64_t{1'800'000'000}; };
  engine::World world;
  MenuScene::Build(world);
  // Only 0.05 seconds, too short for anyone to be served, so the counts can be compared for
  // equality. The time played and the best rate may still grow and are checked as lower bounds.
  engine::FixedStepDriver(world).RunFor(0.05);
  const GameStatistics& again = *GameStatistics::Of(world);
  EXPECT_EQ(again.ItemsEaten(), seen.eaten);
  EXPECT_EQ(again.CustomersServed(), seen.served);
  EXPECT_DOUBLE_EQ(again.MoneyEarned(), earned);
  EXPECT_DOUBLE_EQ(again.MoneySpent(), spent);
  EXPECT_EQ(again.VideosWatched(), videos);
  EXPECT_DOUBLE_EQ(again.OfflineEarnings(), 125);
  EXPECT_EQ(again.FirstStarted(), 1'700'000'000) << "the first start keeps its date";
  EXPECT_EQ(again.Restaurants()[0].opened->Value(), 1'700'000'000);
  EXPECT_GE(again.Restaurants()[0].bestRate->Value(), bestDiner);
  EXPECT_GE(again.SecondsPlayed(), 120);
}

TEST_F(GameStatisticsTest, ADamagedFigureReadsAsZeroWithALogLineAndTheGameGoesOn) {
  // It begins with a number but is damaged as a whole, so reading must not stop after 12 and
  // accept that.
  PrefsAES::SetString(GameStatistics::kItemsEatenKey, "12 plates");
  PrefsAES::SetString(GameStatistics::kMoneyEarnedKey, "NaN-ish");
  PrefsAES::SetString(GameStatistics::kCustomersServedKey, "7");
  engine::LogCapture log;
  engine::World world;
  MenuScene::Build(world);
  // Long enough for the first plates to be eaten, which the last check needs.
  engine::FixedStepDriver(world).RunFor(30);
  const GameStatistics& stats = *GameStatistics::Of(world);
  EXPECT_TRUE(log.Contains(std::string("\"") + GameStatistics::kItemsEatenKey + "\" is damaged"));
  EXPECT_TRUE(log.Contains(std::string("\"") + GameStatistics::kMoneyEarnedKey + "\" is damaged"));
  EXPECT_GE(stats.CustomersServed(), 7) << "a sound figure is kept";
  EXPECT_GT(stats.ItemsEaten(), 0) << "counting goes on from 0";
}

}  // namespace
}  // namespace game
