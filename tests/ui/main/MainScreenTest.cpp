/*
 * Drives the main screen through the fixture's real scene and reads the results back from label
 * texts, events and the game's own state. A test calls Build first, then changes the camera, the
 * balance or the fake video, and runs the loop so that the screen can react. The times passed to
 * the loop matter: they are chosen to land just before or just after a limit such as 0.3 seconds
 * or three minutes.
 */
#include "ui/main/MainScreen.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/Gesture.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/Restaurant.h"
#include "game/RestaurantUnlockButton.h"
#include "game/scene/RestaurantLayout.h"
#include "tests/ui/main/MainScreenFixture.h"
#include "ui/camera/CameraMove.h"
#include "ui/main/CurrentRestaurant.h"
#include "ui/main/DoubleIncome.h"
#include "ui/main/LeftItem.h"
#include "ui/main/RestaurantUnlockButton.h"

namespace ui {
namespace {

using game::RestaurantLayout;

class MainScreenTest : public test::MainScreenFixture {
 protected:
  // Changes only the height, then runs one frame, because the screen notices the camera's new
  // place while the loop runs and not when the position is set.
  void MoveCameraTo(float y) {
    engine::Vec3 p = camera->transform().position();
    p.y = y;
    camera->transform().SetPosition(p);
    loop.RunFrames(1);
  }
  std::string Text(std::string_view path) const {
    const engine::GameObject* o = world.Find(std::string("Main/Safe/") + std::string(path));
    const auto* text = o ? o->GetComponent<engine::UIText>() : nullptr;
    return text ? text->content() : "<none>";
  }
};

TEST_F(MainScreenTest, TheRestaurantInViewFollowsTheCameraAndTheLastOneStaysBetween) {
  Build();
  CurrentRestaurant& current = *screen->currentRestaurant();
  std::vector<std::string> changes;
  // The subscription comes after Build, so the restaurant chosen at the start is not among the
  // recorded changes.
  const auto watch = current.OnRestaurantChange().Subscribe([&](game::Restaurant& r) { changes.push_back(r.ID); });
  ASSERT_NE(current.Restaurant(), nullptr);
  EXPECT_EQ(current.Restaurant()->ID, "american");
  EXPECT_EQ(Text("Top/Name"), "American Diner");
  game::Restaurant& italian = *controller->restaurants[1];
  MoveCameraTo(italian.Top());  // the edge counts as inside: the later extent wins
  EXPECT_EQ(changes, std::vector<std::string>{"italian"});
  EXPECT_EQ(Text("Top/Name"), "Italian Trattoria");
  // Moving on to the middle of the same restaurant must not raise a second event; the check of the
  // list two moves later covers this.
  MoveCameraTo(RestaurantLayout::RestaurantY(1));
  MoveCameraTo(controller->restaurants.back()->Bottom() - 40);  // past the last one: nothing in view
  // Half a unit above the Italian top edge lies in the American one. Four moves so far have made
  // two events: the stop past the end added none, as the Italian restaurant stayed current there.
  MoveCameraTo(italian.Top() + 0.5f);
  EXPECT_EQ(changes, (std::vector<std::string>{"italian", "american"})) << "one event per switch";
  MoveCameraTo(controller->restaurants.back()->Bottom() - 40);
  EXPECT_EQ(current.Restaurant()->ID, "american") << "beyond every restaurant the last one stays current";
}

TEST_F(MainScreenTest, AListTapDuringAGlideStopsItAndMovesToTheRestaurantIn0Point3s) {
  Build();
  CameraMove& move = *screen->cameraMove();
  engine::Gesture flick;
  // A swipe of 40 within one sixtieth of a second, that is 2400 per second, is fast enough to
  // leave the camera gliding 0.2 seconds later.
  flick.deltaPosition = {0, 40};
  flick.deltaTime = 1.0f / 60;
  move.OnSwipeEnd(flick);
  loop.RunFor(0.2);
  ASSERT_TRUE(move.gliding());
  LeftItem& thai = *screen->leftItems()[5];
  thai.gameObject().GetComponent<engine::Button>()->Submit();  // Enter on the focused entry
  // Checked before any frame runs: the tap itself ends the glide. Otherwise the leftover speed
  // would compete with the move to the chosen restaurant.
  EXPECT_FALSE(move.gliding());
  // Slightly more than the 0.3 seconds of the move, so the camera has to be exactly at its goal.
  loop.RunFor(0.31);
  EXPECT_FLOAT_EQ(CameraY(), RestaurantLayout::RestaurantY(5));
  EXPECT_EQ(screen->currentRestaurant()->Restaurant()->ID, "thai");
  EXPECT_NE(Text("Restaurants/american/Rate"), "<none>");
}

// The balance goes from 10000 to 10200, 10500 and 11000. The first change shows at once and opens
// a window of 0.3 seconds. The second falls inside it, so the label keeps 10.2K until the window
// ends. The third comes after the window and shows within a frame again.
TEST_F(MainScreenTest, TheBalancePulsesAtMostOnceIn0Point3sAndShowsADroppedChangeByTheWindowsEnd) {
  Build();
  game::MoneyServices& money = controller->MoneyServices();
  EXPECT_EQ(Text("Top/MoneyBox/Money"), "10.0K");
  engine::Transform& label = world.Find("Main/Safe/Top/MoneyBox/Money")->transform();
  money.AddMoney(200);
  loop.RunFor(0.05);
  EXPECT_EQ(Text("Top/MoneyBox/Money"), "10.2K");
  EXPECT_GT(label.localScale().x, 1.01f) << "pulsing";
  money.AddMoney(300);  // within the window: no pulse of its own
  loop.RunFrames(1);
  EXPECT_EQ(Text("Top/MoneyBox/Money"), "10.2K");
  loop.RunFor(0.5);
  EXPECT_EQ(Text("Top/MoneyBox/Money"), "10.5K") << "shown by the end of its window";
  // About 0.55 seconds have passed since the first pulse began. A second pulse started at the
  // window's end would still be running now and would leave the scale above 1.
  EXPECT_FLOAT_EQ(label.localScale().x, 1) << "back to rest after 0.3 s, no second pulse";
  money.AddMoney(500);
  loop.RunFrames(1);
  EXPECT_EQ(Text("Top/MoneyBox/Money"), "11.0K");
}

TEST_F(MainScreenTest, DoubleIncomeCountsDownThreeMinutesThenEnds) {
  Build();
  DoubleIncome& doubler = *screen->doubleIncome();
  EXPECT_EQ(Text("DoubleIncome/Label"), "Double Income");
  // With no video ready the request ends in a tip, and ShowVideo is not called, so this attempt is
  // missing from the count of shown videos below.
  video->ready = false;
  doubler.BeginDoubleIncome();
  EXPECT_EQ(video->tips, 1);
  video->ready = true;
  video->rewarded = false;
  doubler.BeginDoubleIncome();
  EXPECT_FALSE(doubler.running()) << "a video without reward grants nothing";
  video->rewarded = true;
  doubler.BeginDoubleIncome();
  EXPECT_TRUE(controller->DoubleIncomeActive());
  // The label drops fractions: after 0.4 seconds 179.6 are left, shown as 02:59. After another
  // 179.2 only 0.4 are left, shown as 00:00 while the doubling still runs. The last 0.5 seconds
  // pass the end.
  loop.RunFor(0.4);
  EXPECT_EQ(Text("DoubleIncome/Label"), "02:59");
  EXPECT_FALSE(doubler.gameObject().GetComponent<engine::Button>()->interactable()) << "the disabled look while it runs";
  doubler.BeginDoubleIncome();
  // The two are the unrewarded video and the rewarded one; the request made during the countdown
  // adds none.
  EXPECT_EQ(video->shown, 2) << "no video, no extension while it runs";
  loop.RunFor(179.2);
  EXPECT_EQ(Text("DoubleIncome/Label"), "00:00");
  EXPECT_TRUE(controller->DoubleIncomeActive());
  loop.RunFor(0.5);
  EXPECT_EQ(Text("DoubleIncome/Label"), "Double Income");
  EXPECT_FALSE(controller->DoubleIncomeActive());
  EXPECT_TRUE(doubler.gameObject().GetComponent<engine::Button>()->interactable());
}

TEST_F(MainScreenTest, TheUnlockButtonBuysWhenAffordableAndMaybeShowsAnInterstitial) {
  Build();
  game::Restaurant& italian = *controller->restaurants[1];
  game::Restaurant& chinese = *controller->restaurants[2];
  // Two classes share the name RestaurantUnlockButton, one in game and one in ui. The restaurant
  // leads to the button's object, and the ui component on that object is what gets tested here.
  const auto behaviour = [](game::Restaurant& r) -> RestaurantUnlockButton& {
    return *r.unlockButton->gameObject().GetComponent<RestaurantUnlockButton>();
  };
  EXPECT_FALSE(behaviour(italian).interactable()) << "10K does not buy it";
  game::MoneyServices& money = controller->MoneyServices();
  // Enough for both purchases on top of the starting 10K. Once both are made, about that 10K
  // remains, which is why the fourth restaurant's button must be off at the end.
  money.AddMoney(italian.RestaurantConfig().UnlockCost + chinese.RestaurantConfig().UnlockCost);
  EXPECT_TRUE(behaviour(italian).interactable()) << "follows the balance";
  // With the rate at 1 an ad is certain after a purchase, so a count of 0 after the refused click
  // shows that a refusal never gets as far as the ad.
  adRate = 1;
  behaviour(chinese).OnClick();
  EXPECT_TRUE(chinese.IsLock()) << "refused: the one before is locked";
  EXPECT_EQ(interstitials, 0) << "no ad after a refusal";
  adRate = 0;
  // This purchase goes through the input system to prove that the button can be hit; the Chinese
  // one calls OnClick directly. It also has to come first, as it opens the way for the next
  // restaurant.
  engine::InputSystem::Of(world).InjectTap(italian.unlockButton->gameObject());
  loop.RunFrames(2);
  EXPECT_FALSE(italian.IsLock()) << "a tap on the button buys it";
  EXPECT_EQ(interstitials, 0) << "rate 0: never";
  adRate = 1;
  behaviour(chinese).OnClick();
  EXPECT_FALSE(chinese.IsLock());
  EXPECT_EQ(interstitials, 1) << "rate 1: always after a purchase";
  EXPECT_FALSE(behaviour(*controller->restaurants[3]).interactable()) << "the balance no longer covers the next";
}

TEST_F(MainScreenTest, TheHandlesAndTheSettingsAreThereToHookOnto) {
  Build();
  std::vector<std::string> pressed;
  // The name arrives as a view, so it is copied into a string that outlives the event.
  const auto watch = screen->OnHandleClick().Subscribe([&](std::string_view name) { pressed.emplace_back(name); });
  for (std::string_view name : MainScreen::kHandles) {
    engine::GameObject* handle = screen->Handle(name);
    ASSERT_NE(handle, nullptr) << name;
    EXPECT_NE(handle->Find("Drop"), nullptr);
    handle->GetComponent<engine::Button>()->Submit();
  }
  // The order is that of kHandles, as the loop presses them one after the other. Renaming or
  // reordering a handle has to be matched here.
  EXPECT_EQ(pressed, (std::vector<std::string>{"SpeedList", "SeatsList", "FoodsList", "DrinksList"}));
  screen->OpenSettings();  // no settings template yet: logged, nothing opens
  EXPECT_EQ(Text("Upgrades/SpeedList/Label"), "Speed");
}

// The camera moves only up and down, so whatever it shows, the list at the left edge keeps
// clear of the first stove's tap area and of the left tables with their chairs.
TEST_F(MainScreenTest, TheRestaurantListLeavesTheFirstStoveAndTheTablesUncovered) {
  Build();
  engine::GameObject& list = *world.Find("Main/Safe/Restaurants");
  engine::UICanvas& canvas = *engine::UICanvas::Of(list);
  const auto& view = *camera->GetComponent<engine::Camera>();
  const engine::GameObject& diner = controller->restaurants[0]->gameObject();
  const engine::GameObject& hearth = *diner.Find("CookHearth 0");
  // The tap area is larger or smaller than the drawing may suggest, so it is built from the
  // layout's own size around the stove's position.
  const engine::Rect tapArea = engine::Rect::FromCenter(hearth.transform().position().xy(), RestaurantLayout::kHearthTapSize);
  // Left edge of a world rectangle in screen pixels. The list's right edge is brought to the same
  // unit below, since canvas and world units cannot be compared directly.
  auto left = [&](const engine::Rect& r) { return view.WorldToScreenPoint({r.x, r.y, 0}).x; };
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{540, 1170}, std::pair{1080, 2400}}) {
    engine::Screen::SetSize(width, height);
    loop.RunFrames(1);  // the camera fits the new screen
    // Places the widgets for the new size before the list's box is read; a box from the previous
    // size would make the comparison meaningless.
    canvas.Layout();
    const float listRight = canvas.CanvasToScreen(list.GetComponent<engine::RectTransform>()->WorldRect().max()).x;
    EXPECT_LT(listRight, left(tapArea)) << width << "x" << height;
    for (const char* table : {"DiningTable 0", "DiningTable 2"})
      for (const auto* drawing : diner.Find(table)->GetComponentsInChildren<engine::SpriteRenderer>())
        EXPECT_LT(listRight, left(drawing->bounds())) << width << "x" << height << ", " << table << "/" << drawing->gameObject().name();
  }
  // The screen size is shared by the whole process, so it is put back for the tests that follow.
  engine::Screen::Reset();
}

}  // namespace
}  // namespace ui
