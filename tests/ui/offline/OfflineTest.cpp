/*
 * Checks what a player earns while away: first the pure calculation in Offline::Income, then the
 * whole path from the stored time through the popup to the balance. RewardScene takes the seconds
 * away and sets up the stored time, the clock and the video. A short run lets the offer appear
 * before a test looks for it. The income then stays pending until it is collected once, either
 * plain or tripled after a video, and an attempt that fails must leave both the income and the
 * popup as they were.
 */
#include "ui/offline/Offline.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/data/money/CurrencyTool.h"
#include "support/RewardScene.h"
#include "ui/offline/OfflinePopup.h"
#include "ui/rewards/RewardRate.h"

namespace ui {
namespace {

using test::RewardScene;

// The first band pays 0.3 of the rate and is full after 3 hours: 10 x 0.3 x 10800 = 32400. The
// next hours pay 0.2, so 10 hours add 7 x 3600 x 2 = 50400. The 120 hours from 3 to 123 bring
// 432000 in all, an average of 0.1.
TEST(OfflineIncomeTest, TheBandsPayLessTheLongerThePlayerIsAwayAndNothingPast123Hours) {
  struct Case {
    double hours;
    double income;  // at 10 per second
  };
  const Case cases[] = {
      {10.0 / 60, 10 * 0.3 * 600},                       // 10 minutes: inside the first band
      {2, 21600},                                        // 10 x 0.3 x 7200
      {5, 32400 + 10 * 0.2 * 7200},                      // the first band full, 2 hours of the second
      {10, 82800},                                       // 32400 + 50400
      {123, 464400},                                     // every band full
      {200, 464400},                                     // nothing more past the cap
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Offline::Income(10, static_cast<std::int64_t>(c.hours * 3600)), c.income, 0.05) << c.hours << " h";
  EXPECT_EQ(Offline::Income(10, 0), 0);
}

TEST(OfflineTest, TwoHoursAwayOffersTheBandIncomeInThePopupAndCollectsItOnce) {
  RewardScene scene(7200);
  scene.Run(0.1);
  Offline& offline = *scene.uiController->offline;
  // Worked out from the scene's own rate, so the test holds whatever the restaurants earn. The
  // check above 0 keeps it from passing with nothing to collect.
  const double expected = Offline::Income(RewardRate::Of(*scene.controller), 7200);
  ASSERT_GT(expected, 0);
  EXPECT_TRUE(offline.GetOffline());
  EXPECT_DOUBLE_EQ(offline.OfflineIncome(), expected);

  engine::GameObject* dialog = scene.TopDialog();
  ASSERT_NE(dialog, nullptr);
  auto* popup = dialog->GetComponent<OfflinePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->moneyLabel->content(), game::CurrencyTool::CurrencyFormat(expected, "F1", true));

  const double before = scene.Money();
  dialog->Find("Panel/Collect")->GetComponent<engine::Button>()->Submit();
  scene.Run(0.1);
  // Exactly one payment: the label's rounded text plays no part in the amount added.
  EXPECT_DOUBLE_EQ(scene.Money(), before + expected);
  EXPECT_FALSE(offline.GetOffline());
  EXPECT_EQ(scene.TopDialog(), nullptr);
  offline.TryCollect();  // nothing is left
  EXPECT_DOUBLE_EQ(scene.Money(), before + expected);
  // The coins are counted after a further second, well after the money was paid, so the payment
  // does not wait for them.
  scene.Run(1);
  EXPECT_EQ(scene.uiController->coinsShown(), UIController::kCoins);
}

// Time away that comes out negative must give neither an offer nor a negative income that would
// lower the balance.
TEST(OfflineTest, AClockSetBackOrAFirstStartPaysNothing) {
  for (const std::int64_t away : {-3600LL, -1LL}) {
    RewardScene scene(away < -1 ? away : -1);  // a stored time an hour ahead; none stored
    scene.Run(0.1);
    EXPECT_FALSE(scene.uiController->offline->GetOffline()) << away;
    EXPECT_EQ(scene.uiController->offline->OfflineIncome(), 0) << away;
    EXPECT_EQ(scene.TopDialog(), nullptr) << away;
  }
}

TEST(OfflineTest, TheLastActiveTimeIsStoredEveryThreeSeconds) {
  RewardScene scene(7200);
  scene.Run(0.1);
  // Moves the clock but not the loop, which tells the two apart: the loop's time decides when to
  // store, the clock what is stored. At 2.6 seconds the old value is still there, at 3.1 the new
  // one.
  scene.now += 100;
  scene.Run(2.5);
  EXPECT_EQ(foundation::PrefsAES::GetLong(Offline::kLastActiveKey, 0), RewardScene::kNow - 7200);
  scene.Run(0.5);
  EXPECT_EQ(foundation::PrefsAES::GetLong(Offline::kLastActiveKey, 0), RewardScene::kNow + 100);
}

TEST(OfflineTest, BeforeTheTutorialIsFinishedTheIncomeWaitsWithoutAnOffer) {
  // The second argument leaves the tutorial unfinished. The income is still worked out and kept,
  // but no dialog opens and the callback given to OfflineFuture is not run at once.
  RewardScene scene(7200, false);
  scene.Run(0.1);
  EXPECT_TRUE(scene.uiController->offline->GetOffline());
  EXPECT_EQ(scene.TopDialog(), nullptr);
  bool called = false;
  scene.uiController->offline->OfflineFuture([&](double) { called = true; });
  EXPECT_FALSE(called);
}

TEST(OfflineTest, TheTripleIsPaidOnlyForAVideoWhoseStatusIsTrue) {
  RewardScene scene(7200);
  scene.Run(0.1);
  Offline& offline = *scene.uiController->offline;
  const double income = offline.OfflineIncome();
  const double before = scene.Money();
  engine::GameObject* dialog = scene.TopDialog();
  ASSERT_NE(dialog, nullptr);
  engine::Button* triple = dialog->Find("Panel/Triple")->GetComponent<engine::Button>();

  // A false status, a missing one and one that is not a boolean all count as refusals. Each round
  // presses the same button again, which works only because the popup stays open.
  for (const char* refused : {R"({"Status":false})", "{}", R"({"Status":"maybe"})"}) {
    triple->Submit();
    // The video stays pending until the test finishes it, so the answer can be chosen for each
    // round.
    scene.video->Finish(refused);
    scene.Run(0.1);
    EXPECT_DOUBLE_EQ(scene.Money(), before) << refused;
    EXPECT_TRUE(offline.GetOffline()) << refused;
    EXPECT_EQ(scene.TopDialog(), dialog) << refused;
  }
  triple->Submit();
  scene.video->Finish(R"({"Status":true})");
  scene.Run(0.1);
  // Three times the income in total, not three times on top of the plain amount.
  EXPECT_DOUBLE_EQ(scene.Money(), before + 3 * income);
  EXPECT_FALSE(offline.GetOffline());
  EXPECT_EQ(scene.TopDialog(), nullptr);
  // One event for four attempts: the refused videos report nothing.
  ASSERT_EQ(scene.stats->events.size(), 1u);
  EXPECT_EQ(scene.stats->events[0].second.at(0).second, "离线收益");
}

TEST(OfflineTest, WithoutAVideoTheTipShowsAndThePopupStays) {
  RewardScene scene(7200);
  // Set before the button is pressed. The press then ends in a tip, and the player can still
  // collect the plain income from the open popup.
  scene.video->ready = false;
  scene.Run(0.1);
  engine::GameObject* dialog = scene.TopDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->Find("Panel/Triple")->GetComponent<engine::Button>()->Submit();
  EXPECT_EQ(scene.video->tips.size(), 1u);
  EXPECT_EQ(scene.TopDialog(), dialog);
  EXPECT_TRUE(scene.uiController->offline->GetOffline());
}

}  // namespace
}  // namespace ui
