/*
 * Plays the rewarded offers through with a scripted video: the gift, the rocket, and the bag with
 * its plate game. A test presses a button, ends the video with a status, then runs the scene clock
 * to just before and just after each limit. Payment differs by offer: the gift adds its money as
 * soon as the video succeeds, the bag only when its popup is collected. The run lengths add up
 * across a test, including the short run in the fixture's constructor, so changing one shifts the
 * later checks.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIText.h"
#include "engine/ui/WidgetGroup.h"
#include "game/data/money/CurrencyTool.h"
#include "support/RewardScene.h"
#include "ui/board/GameBoard.h"
#include "ui/board/PlateItem.h"
#include "ui/main/DoubleIncome.h"
#include "ui/rewards/GetMoneyPopup.h"
#include "ui/rewards/GiftButton.h"
#include "ui/rewards/RewardRate.h"
#include "ui/rewards/ShakeButton.h"
#include "ui/rewards/ShakeButtonController.h"

namespace ui {
namespace {

using test::RewardScene;

class RewardsTest : public testing::Test {
 protected:
  // This tenth of a second counts towards the offer timer, so a test's own runs start from 0.1 and
  // not from 0.
  RewardsTest() { scene.Run(0.1); }
  double Rate() { return RewardRate::Of(*scene.controller); }
  // Null means either that no dialog is open or that the top one is of another kind.
  GetMoneyPopup* Popup() {
    engine::GameObject* top = scene.TopDialog();
    return top ? top->GetComponent<GetMoneyPopup>() : nullptr;
  }
  ShakeButtonController& Shakes() { return *scene.rewards.shakes; }

  RewardScene scene;
};

TEST_F(RewardsTest, TheGiftPaysHalfAnHourAtOnceAndHidesForTwoMinutes) {
  GiftButton& gift = *scene.rewards.gift;
  const double before = scene.Money();
  gift.button->GetComponent<engine::Button>()->Submit();
  // A video that ends without success pays nothing and leaves the gift on the screen, ready to be
  // pressed again.
  scene.video->Finish(R"({"Status":false})");
  EXPECT_DOUBLE_EQ(scene.Money(), before);
  EXPECT_TRUE(gift.button->activeSelf());

  gift.button->GetComponent<engine::Button>()->Submit();
  scene.video->Finish(R"({"Status":true})");
  // The rate is per second, so 1800 seconds make the half hour: a rate of 10 pays 18000.
  const double income = Rate() * 1800;
  EXPECT_DOUBLE_EQ(scene.Money(), before + income);  // before the popup's button
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->label->content(), game::CurrencyTool::CurrencyFormat(income, "F1", true));
  EXPECT_FALSE(gift.button->activeSelf());
  Popup()->button->Submit();
  scene.Run(0.1);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_DOUBLE_EQ(scene.Money(), before + income);
  // The two minutes count from the payment, not from closing the popup: 0.1 + 119 = 119.1 seconds
  // is still hidden, and one more second passes 120.
  scene.Run(119);
  EXPECT_FALSE(gift.button->activeSelf());
  scene.Run(1);
  EXPECT_TRUE(gift.button->activeSelf());
  // Two videos were started but only the successful one is recorded.
  ASSERT_EQ(scene.stats->events.size(), 1u);
  EXPECT_EQ(scene.stats->events[0].second.at(0).second, "礼物");
}

TEST_F(RewardsTest, AnOfferComesEverySixtySecondsAndClosesItselfAfterFifteen) {
  engine::Random::Seed(3);
  // With the constructor's run the clock stands at 59.9 here and at 60.1 after the next run, on
  // either side of the sixty seconds.
  scene.Run(59.8);
  EXPECT_FALSE(Shakes().rocket->IsOpen() || Shakes().bag->IsOpen());
  scene.Run(0.2);
  // Either offer may be picked, so the test follows whichever one opened.
  ShakeButton* open = Shakes().rocket->IsOpen() ? Shakes().rocket.get() : Shakes().bag.get();
  ASSERT_TRUE(open->IsOpen());
  // The offer opened at about 60, so this run ends at 74.9, just inside its fifteen seconds, and
  // the next at 75.3, just past them.
  scene.Run(14.8);
  EXPECT_TRUE(open->IsOpen());
  scene.Run(0.4);
  EXPECT_FALSE(open->IsOpen());
  // The next comes sixty seconds after the previous pick, not after the close.
  scene.Run(60 - 15.2 - 0.2);
  EXPECT_FALSE(Shakes().rocket->IsOpen() || Shakes().bag->IsOpen());
  scene.Run(0.4);
  EXPECT_TRUE(Shakes().rocket->IsOpen() || Shakes().bag->IsOpen());
}

TEST_F(RewardsTest, TheRocketSpeedsUpEveryRestaurantAndHoldsTheOffersForTwoMinutes) {
  // Gives the offer clock a value well above zero, so that a clock kept during the pause can be
  // told from one that was reset.
  scene.Run(30);
  Shakes().rocket->Open();
  Shakes().OnRocketClick();
  scene.video->Finish(R"({"Status":true})");
  EXPECT_FALSE(Shakes().rocket->IsOpen());
  EXPECT_TRUE(Shakes().paused());
  const float clock = Shakes().offerClock();
  scene.Run(119.9);
  EXPECT_FLOAT_EQ(Shakes().offerClock(), clock);  // kept while paused
  scene.Run(0.2);
  EXPECT_FALSE(Shakes().paused());
  EXPECT_EQ(scene.stats->events.at(0).second.at(0).second, "加速");
}

TEST_F(RewardsTest, TheBagPaysTheScoreOnlyWhenThePopupsButtonIsPressed) {
  const double rate = Rate();
  // No score still pays 900 seconds of income, and a score of two pays 2700: at a rate of 10, 9000
  // and 27000.
  EXPECT_DOUBLE_EQ(Shakes().GameIncome(0), rate * 900);
  EXPECT_DOUBLE_EQ(Shakes().GameIncome(2), rate * 2700);

  Shakes().OnBagClick();
  scene.video->Finish(R"({"Status":true})");
  EXPECT_TRUE(Shakes().paused());
  GameBoard& board = *Shakes().embeddedGame;
  ASSERT_TRUE(board.gameObject().activeSelf());
  scene.Run(3 + 1 + 6 + 8 * board.Duration + 0.5);  // countdown, reveal and shuffle
  int opened = 0;
  // Only plates that report food are pressed, two at most, which is what makes the score exactly
  // 2.
  for (const auto& plate : board.PlateItems)
    if (opened < 2 && plate->foodShown()) {
      plate->Button->Submit();
      ++opened;
    }
  scene.Run(0.1);
  EXPECT_EQ(board.Reward, 2);
  const double before = scene.Money();
  // Together with the 0.1 above this makes 1.9 seconds since the picks, just under the two-second
  // wait; the next run passes it.
  scene.Run(1.8);
  EXPECT_EQ(Popup(), nullptr);  // two seconds after the score
  scene.Run(0.3);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_DOUBLE_EQ(scene.Money(), before);
  Popup()->button->Submit();
  scene.Run(0.1);
  EXPECT_DOUBLE_EQ(scene.Money(), before + rate * 2700);
  EXPECT_FALSE(board.gameObject().activeSelf());
  EXPECT_FALSE(Shakes().paused());
}

// The board says what to do, and the offers under its dim are hidden while it is on (unseen
// and out of reach of a finger or the keys): the bag that opened it, the gift and the
// speed-up, back once the score is collected.
TEST_F(RewardsTest, ThePlateGameSaysWhatToDoAndHidesTheOffersUntilItEnds) {
  engine::GameObject& gift = *scene.rewards.gift->button;
  engine::GameObject& bag = Shakes().bag->gameObject();
  // True only when both offers are transparent, let touches through and cannot be pressed; one of
  // these failing on either offer makes it false.
  const auto hidden = [&] {
    for (const engine::GameObject* offer : {&gift, &bag})
      if (engine::WidgetGroup::AlphaOf(*offer) > 0 || engine::WidgetGroup::BlocksRaycastsOf(*offer) ||
          offer->GetComponent<engine::Button>()->IsInteractable())
        return false;
    return true;
  };
  Shakes().bag->Open();
  ASSERT_FALSE(hidden());
  Shakes().OnBagClick();
  scene.video->Finish(R"({"Status":true})");
  GameBoard& board = *Shakes().embeddedGame;
  ASSERT_TRUE(board.gameObject().activeSelf());
  ASSERT_NE(board.HintText.get(), nullptr);
  EXPECT_EQ(board.HintText->content(), "Follow the food, then pick two plates!");
  EXPECT_TRUE(hidden());
  scene.Run(3 + 1 + 6 + 8 * board.Duration + 0.5);
  EXPECT_TRUE(hidden());
  // Stops at two by the board's own count and does not look for food, so the score may vary; this
  // test needs only that the game ends.
  for (const auto& plate : board.PlateItems)
    if (board.OpenCount < 2) plate->OnMoveClick();
  scene.Run(2.5);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_TRUE(hidden()) << "until the score is collected";
  Popup()->button->Submit();
  scene.Run(0.1);
  EXPECT_FALSE(board.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(engine::WidgetGroup::AlphaOf(gift), 1);
  EXPECT_TRUE(engine::WidgetGroup::BlocksRaycastsOf(gift));
  EXPECT_TRUE(gift.GetComponent<engine::Button>()->IsInteractable());
}

// Where a widget is drawn, in screen pixels (the two canvases are laid out apart).
engine::Rect OnScreen(const engine::GameObject& o) {
  // The layout must run before the rectangle is read, or it would still belong to the previous
  // screen size. Each widget is converted by its own canvas, so results from different canvases
  // can be compared.
  engine::UICanvas& canvas = *engine::UICanvas::Of(o);
  canvas.Layout();
  const engine::Rect r = o.GetComponent<engine::RectTransform>()->WorldRect();
  return engine::Rect::FromCorners(canvas.CanvasToScreen(r.min()), canvas.CanvasToScreen(r.max()));
}

TEST_F(RewardsTest, TheGiftAndItsCaptionStandClearOfTheDoubleIncomeButtonOnEveryScreenShape) {
  struct Shape {
    int width, height;
  } shapes[] = {{540, 960}, {608, 1080}, {540, 1170}, {540, 810}};
  engine::GameObject& gift = *scene.rewards.gift->button;
  engine::GameObject& doubler = scene.screen->doubleIncome()->gameObject();
  for (const Shape& shape : shapes) {
    engine::Screen::SetSize(shape.width, shape.height);
    scene.Run(1);  // the screen's opening pop is over
    // The caption and the badge are measured on their own as well, since a child may reach beyond
    // its parent's rectangle.
    for (const engine::GameObject* offer : {&gift, gift.Find("Caption")})
      for (const engine::GameObject* button : {&doubler, doubler.Find("Badge")})
        EXPECT_FALSE(OnScreen(*offer).Overlaps(OnScreen(*button)))
            << shape.width << "x" << shape.height << ": " << offer->name() << " over " << button->name();
  }
}

}  // namespace
}  // namespace ui
