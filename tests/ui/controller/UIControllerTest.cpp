/*
 * Runs UIController inside a full reward scene and follows what the player's taps and purchases
 * lead to. Money is read from and changed through the scene's services, popups are taken from the
 * top of its dialog stack, and effects such as coins and labels are counted as children of the
 * controller's object. The links are replaced by small functions that record whether a panel or a
 * list would have been opened.
 */
#include "ui/controller/UIController.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/Bar.h"
#include "game/CookHearth.h"
#include "game/Money.h"
#include "game/Restaurant.h"
#include "support/RewardScene.h"
#include "ui/main/MoneyLabelUp.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/CommonPopup.h"

namespace ui {
namespace {

using test::RewardScene;

class UIControllerTest : public testing::Test {
 protected:
  UIControllerTest() { scene.Run(0.1); }
  game::Restaurant& First() { return *scene.controller->restaurants.at(0); }
  // Null both when no dialog is open and when the top one is of another kind, so test the result
  // before using it.
  CommonPopup* Popup() {
    engine::GameObject* top = scene.TopDialog();
    return top ? top->GetComponent<CommonPopup>() : nullptr;
  }
  // Adds the difference to the present balance, which may be negative: from 50 to 0 it adds -50.
  void SetMoney(double value) { scene.controller->MoneyServices().AddMoney(value - scene.Money()); }

  RewardScene scene;
  // Refers into scene, so it has to be declared after it.
  UIController& ui = *scene.uiController;
};

TEST_F(UIControllerTest, ATipPileTappedTwiceInOneFrameIsCreditedOnce) {
  engine::GameObject& pile = scene.world.CreateObject("Pile");
  pile.AddComponent<engine::CircleCollider2D>(0.3f);
  pile.AddComponent<game::Money>().Value = 42;
  const double before = scene.Money();
  engine::InputSystem::Of(scene.world).InjectTap(pile);
  // Both taps wait for the same frame. The pile must be spent at the first one, or the balance
  // would grow by 84 instead of 42.
  engine::InputSystem::Of(scene.world).InjectTap(pile);
  scene.Run(0.1);
  EXPECT_DOUBLE_EQ(scene.Money(), before + 42);
  EXPECT_EQ(ui.tipsCollected(), 1);
  EXPECT_EQ(scene.world.Find("Pile"), nullptr);
  // The flying pile and the label go by themselves.
  EXPECT_GT(ui.gameObject().childCount(), 0u);
  scene.Run(2.5);
  EXPECT_EQ(ui.gameObject().childCount(), 0u);

  EXPECT_FALSE(ui.CollectMoney(&scene.screen->gameObject()));  // no pile there
}

TEST_F(UIControllerTest, TheCoinShowerMakesSixCoinsATenthOfASecondApart) {
  ui.ShowMoney();
  EXPECT_EQ(ui.coinsShown(), 1);
  scene.Run(0.25);
  // Coins come at 0, 0.1 and 0.2 s, so three are out by now; the sixth follows at 0.5 s.
  EXPECT_EQ(ui.coinsShown(), 3);
  scene.Run(0.5);
  EXPECT_EQ(ui.coinsShown(), UIController::kCoins);
  scene.Run(1.5);
  EXPECT_EQ(ui.coinsShown(), UIController::kCoins);
  EXPECT_EQ(ui.gameObject().childCount(), 0u);  // every coin flew home and went
}

TEST_F(UIControllerTest, ALockedChefOffersItsUnlockWithAButtonThatFollowsTheBalance) {
  game::CookHearth& hearth = First().GetCookHearthByIndex(2);
  ASSERT_FALSE(hearth.IsUnlocked());
  const double cost = hearth.CookHearthConfigs().UnlockCost;
  // One short of the price, so the button must be off; the exact price has to be enough to turn it
  // on.
  SetMoney(cost - 1);
  ui.OnChefClick(First().ID, 2);
  CommonPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->freeButton->gameObject().activeSelf());
  scene.Run(0.05);
  EXPECT_FALSE(popup->button->button()->interactable());
  SetMoney(cost);
  // The popup stays open while the balance changes, and a frame has to pass before its button
  // shows the new state.
  scene.Run(0.05);
  EXPECT_TRUE(popup->button->button()->interactable());
  popup->button->button()->Submit();
  scene.Run(0.05);
  EXPECT_TRUE(hearth.IsUnlocked());
  EXPECT_EQ(Popup(), nullptr);

  bool opened = false;
  ui.links.openChefPanel = [&](const std::string& id, int index) { opened = id == First().ID && index == 2; };
  ui.OnChefClick(First().ID, 2);  // hired now: the panel, no popup
  EXPECT_TRUE(opened);
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(UIControllerTest, TheBarmansOfferHasTheFreeButtonWithItsVideoMarkOutsideTheTutorial) {
  ASSERT_FALSE(First().Bar().IsUnlocked());
  for (const bool tutorial : {false, true}) {
    ui.OnBarManClick(First().ID, tutorial);
    CommonPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->freeButton->gameObject().activeSelf());
    // The tutorial keeps the free button and hides just its video mark.
    EXPECT_EQ(popup->freeIcon->activeSelf(), !tutorial);
    // Closed before the next turn, so that Popup finds the newly opened one.
    popup->Close();
    scene.Run(0.05);
  }
  SetMoney(0);
  ui.OnBarManClick(First().ID, false);
  Popup()->button->button()->Submit();  // refused: not enough money
  scene.Run(0.05);
  // A refused purchase leaves the popup open, unlike the successful one for the chef.
  EXPECT_NE(Popup(), nullptr);
  EXPECT_FALSE(First().Bar().IsUnlocked());
}

TEST_F(UIControllerTest, TheScreenIsBoundAgainOnlyWhenTheRestaurantInViewIsUnlocked) {
  int bound = 0;
  ui.links.bindLists = [&](game::Restaurant&) { ++bound; };
  game::Restaurant& second = *scene.controller->restaurants.at(1);
  // Enough that the price cannot be what keeps the lists from being bound.
  SetMoney(1e12);
  scene.controller->UpgradeServices().UnlockRestaurant(second.ID);
  EXPECT_EQ(bound, 0);  // not in view
  ui.SwitchRestaurantContext(First());
  // Switching binds at once, which also shows that the counter was connected when it stayed at 0
  // above.
  EXPECT_EQ(bound, 1);
}

TEST_F(UIControllerTest, TheFloatingLabelShowsTheTextAndGoes) {
  ui.ShowLabelUp("+1.5K");
  auto* label = ui.gameObject().GetComponentInChildren<MoneyLabelUp>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->gameObject().GetComponent<engine::UIText>()->content(), "+1.5K");
  // The label removes itself, so after 2.2 s none may be left under the controller.
  scene.Run(2.2);
  EXPECT_EQ(ui.gameObject().GetComponentInChildren<MoneyLabelUp>(), nullptr);
}

}  // namespace
}  // namespace ui
