/*
 * Checks when AdController offers an interstitial to an idle player and how the configured rate
 * decides whether it is shown. The fixture replaces the real ad with a counter and runs long
 * stretches of time through the frame driver, so offers made and ads shown can be compared
 * separately.
 */
#include "ui/ads/AdController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/time/FixedStepDriver.h"

namespace ui {
namespace {

class AdControllerTest : public testing::Test {
 protected:
  AdController& Make(float rate) {
    auto& ads = world.CreateObject("AdController").AddComponent<AdController>();
    // The rate is captured by value because the controller calls this after Make has returned.
    ads.noTouchRate = [rate] { return rate; };
    ads.showInterstitial = [this](AdController::Callback start, AdController::Callback finish) {
      ++shown;
      start();
      finish();
    };
    return ads;
  }

  engine::World world;
  engine::FixedStepDriver driver{world};
  int shown = 0;
};

TEST_F(AdControllerTest, AnIdlePlayerIsOfferedOneInterstitialEveryNinetySecondsAtTheConfiguredChance) {
  AdController& always = Make(1);
  driver.RunFor(89.9);
  EXPECT_EQ(shown, 0);
  driver.RunFor(0.2);
  EXPECT_EQ(shown, 1);
  // The total is now 179.9 s, just short of the second offer at 180 s.
  driver.RunFor(89.8);
  EXPECT_EQ(shown, 1);
  driver.RunFor(0.2);
  EXPECT_EQ(shown, 2);
  always.gameObject().Destroy();
  driver.RunFor(0.1);

  engine::Random::Seed(7);
  AdController& half = Make(0.5f);
  // The extra 0.05 s per round adds up to 10 s, room for frame rounding but too little for a 201st
  // offer.
  driver.RunFor(200 * 90.05);
  EXPECT_EQ(half.offers(), 200);
  // The first controller's two ads are taken off. Of 200 offers at one half about 100 are shown,
  // and the limits leave 30 to either side.
  EXPECT_GT(shown - 2, 70);
  EXPECT_LT(shown - 2, 130);
}

TEST_F(AdControllerTest, ARateOfNothingNeverShowsOneAndAHeldTouchKeepsTheClockAtZero) {
  AdController& never = Make(0);
  driver.RunFor(400);
  EXPECT_EQ(shown, 0);
  // 400 s hold four full periods of 90 s. An offer counts even when the rate lets nothing be
  // shown.
  EXPECT_GE(never.offers(), 4);

  AdController& ads = Make(1);
  engine::InputSystem::Of(world).Push({engine::PointerEvent::Kind::Down, {10, 10}, 0});
  driver.RunFor(200);
  EXPECT_EQ(ads.offers(), 0);
  EXPECT_EQ(ads.idleTimer(), 0);
  engine::InputSystem::Of(world).Push({engine::PointerEvent::Kind::Up, {10, 10}, 0});
  driver.RunFor(90.1);
  EXPECT_EQ(ads.offers(), 1);
}

// A quick tap is pressed and let go between two frames: it still counts as a touch.
TEST_F(AdControllerTest, ATapLetGoWithinOneFrameStartsTheIdleClockAgain) {
  AdController& ads = Make(1);
  for (int minute = 0; minute < 5; ++minute) {
    driver.RunFor(60);
    engine::InputSystem::Of(world).InjectTapAtScreen({10, 10});
  }
  driver.RunFor(0.1);
  // Without the taps, 300 s would have brought three offers. The last tap is still queued when the
  // loop ends, so the short run above lets it be handled.
  EXPECT_EQ(ads.offers(), 0);
  EXPECT_LT(ads.idleTimer(), 1);
}

TEST_F(AdControllerTest, TheChanceRuleOfTheOtherMomentsMutesNothingWithoutAnAd) {
  int calls = 0;
  const AdController::ShowInterstitial show = [&](AdController::Callback, AdController::Callback) { ++calls; };
  EXPECT_FALSE(AdController::ChanceInterstitial(0, show));
  EXPECT_TRUE(AdController::ChanceInterstitial(1, show));
  // An empty function gives false even at rate 1, so a caller can tell that no ad was started.
  EXPECT_FALSE(AdController::ChanceInterstitial(1, {}));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ui
