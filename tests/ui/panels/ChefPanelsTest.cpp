/*
 * Opens the chef, barman and drinks panels on the first restaurant and buys through them,
 * comparing each row with the game's own levels and price tables. A test sets the balance, shows a
 * popup, waits 0.4 seconds for it to open and taps its buttons. After each tap it checks the model
 * as well as the row, so a purchase that happens without showing, or shows without happening, is
 * caught. Prices come from the configs and not from fixed numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Slider.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/Bar.h"
#include "game/CookHearth.h"
#include "support/PanelFixture.h"
#include "ui/panels/BarManPopup.h"
#include "ui/panels/ChefItem.h"
#include "ui/panels/ChefPopup.h"
#include "ui/panels/FoodItem.h"
#include "ui/panels/Shop.h"
#include "ui/panels/WinePopup.h"
#include "ui/widgets/CommonPopup.h"

namespace ui {
namespace {

using game::CookHearthBuffType;
using game::WineType;

class ChefPanelsTest : public test::PanelFixture {
 protected:
  game::CookHearth& Chef() { return First().GetCookHearthByIndex(0); }
  game::Bar& Bar() { return First().Bar(); }
  // The rows are stored in the order of the WineType values, so the value serves as the index.
  FoodItem& Wine(WinePopup& popup, WineType type) { return *popup.wines[static_cast<std::size_t>(type)]; }
};

TEST_F(ChefPanelsTest, AnAttributeRowShowsItsProgressStateAndPriceFromLevelZeroToTheTop) {
  ChefPopup* popup = ChefPopup::Show(world, First().ID, 0);
  ASSERT_NE(popup, nullptr);
  loop.RunFor(0.4);
  EXPECT_FALSE(popup->IsClose());
  ChefItem& row = *popup->items[static_cast<std::size_t>(CookHearthBuffType::Flavor)];
  const game::CookHearthConfigs& configs = Chef().CookHearthConfigs();
  const int max = configs.GetMaxLevelByCookHeartType(CookHearthBuffType::Flavor);
  ASSERT_EQ(Chef().FlavorLevel(), 0);
  EXPECT_EQ(row.state(), ChefItemState::Lock);
  EXPECT_EQ(row.progressLabel->content(), "0%");
  // Costs are listed under the level they lead to, so the first purchase from level 0 costs the
  // entry for level 1.
  const double first = configs.GetCostByCookHearthTypeAndLevel(CookHearthBuffType::Flavor, 1);
  EXPECT_EQ(row.lockText->content(), Shop::Price(first));
  // No frame is run between setting the balance and the check: the button follows the change at
  // once, and having exactly the price is enough.
  SetMoney(first);
  EXPECT_TRUE(row.unlockButton->isActive()) << "a balance equal to the price";
  // Far more than all the levels cost, so from here on only the top level can stop a purchase.
  SetMoney(1e15);
  for (int level = 0; level < max; ++level) {
    // Level 0 is left through the unlock button, and each later level through the upgrade button.
    Tap(level == 0 ? *row.unlockButton : *row.upgradeButton);
    ASSERT_EQ(Chef().FlavorLevel(), level + 1);
    const int percent = (level + 1) * 100 / max;  // truncated: two of three reads 66%
    EXPECT_EQ(row.progressLabel->content(), std::to_string(percent) + "%");
    // The slider keeps the exact share while the label drops the fraction: two of three gives
    // 0.6667 here and 66% there.
    EXPECT_NEAR(row.slider->value(), static_cast<float>(level + 1) / static_cast<float>(max), 1e-5);
  }
  EXPECT_EQ(row.state(), ChefItemState::Full);
  EXPECT_EQ(row.progressLabel->content(), "100%");
  EXPECT_FALSE(row.upgradeButton->isActive());
  // Called directly because the button is inactive at the top; the limit has to hold in the
  // purchase too, not just in the button.
  popup->Upgrade(CookHearthBuffType::Flavor);  // refused at the top, logged
  EXPECT_EQ(Chef().FlavorLevel(), max);
  Key(engine::Key::Back);
  EXPECT_TRUE(popup->IsClose());
}

TEST_F(ChefPanelsTest, TheBarmanPanelRaisesHisAttributesAndGreysWhatTheBalanceCannotPay) {
  // Unlocked in the game directly, as hiring him through the panel is the subject of the next
  // test.
  Bar().Unlock();
  BarManPopup* popup = BarManPopup::Show(world, First().ID);
  ASSERT_NE(popup, nullptr);
  loop.RunFor(0.4);
  ChefItem& taste = *popup->items[static_cast<std::size_t>(game::BarManAttribute::Taste)];
  const double cost = Bar().BarManConfigs().GetBuffManUnlockCostByManAttributeAndLevel(game::BarManAttribute::Taste, 1);
  // One short of the price: the button looks unaffordable, and a tap on it must leave the level
  // alone. With exactly the price the same tap buys and the balance ends at 0.
  SetMoney(cost - 1);
  EXPECT_FALSE(taste.unlockButton->isActive());
  ExpectUnaffordableLook(*taste.unlockButton);
  Tap(*taste.unlockButton);
  EXPECT_EQ(Bar().TasteLevel(), 0);
  SetMoney(cost);
  Tap(*taste.unlockButton);
  EXPECT_EQ(Bar().TasteLevel(), 1);
  EXPECT_DOUBLE_EQ(Money(), 0);
  // What follows level 1 depends on the config: if it is also the top level the row is full at
  // once, otherwise it offers the next upgrade.
  EXPECT_EQ(taste.state(),
            Bar().BarManConfigs().GetMaxLevelByAttribute(game::BarManAttribute::Taste) > 1 ? ChefItemState::Upgrade
                                                                                           : ChefItemState::Full);
}

TEST_F(ChefPanelsTest, TheDrinksPanelHiresTheBarmanThenUnlocksTheWinesInOrder) {
  SetMoney(1e15);
  ASSERT_FALSE(Bar().IsUnlocked());
  EXPECT_EQ(drinks->downList->levelLabel->content(), "0/3");
  WinePopup* popup = WinePopup::Show(world, First());
  loop.RunFor(0.4);
  for (int i = 0; i < 3; ++i) {
    // Until the barman is hired, all three rows name him as the reason, whatever the balance and
    // the order of the wines.
    EXPECT_TRUE(Wine(*popup, static_cast<WineType>(i)).chefLocked());
    EXPECT_EQ(Wine(*popup, static_cast<WineType>(i)).lockText->content(), foundation::LocalizedUtil::T("unlock_barman"));
  }
  ASSERT_TRUE(popup->unlockButton->gameObject().activeSelf());
  EXPECT_EQ(popup->unlockButton->buttonText->content(), Shop::Price(Bar().BarManConfigs().UnlockCost));

  // The free hire with no video ready: the popup closes, a tip says so, nothing is hired.
  Tap(*popup->unlockButton);
  loop.RunFor(0.4);
  CommonPopup* ask = Menu().Top()->GetComponent<CommonPopup>();
  ASSERT_NE(ask, nullptr);
  // The question offers a free hire and a paid one. Both are tried in turn, the free one first
  // because it fails and leaves the bar locked for the other.
  EXPECT_TRUE(ask->freeButton->gameObject().activeSelf());
  Tap(ask->freeButton->gameObject());
  // Comparing addresses proves that the same drinks panel is on top again, not a new copy.
  EXPECT_EQ(Menu().Top(), &popup->gameObject());
  EXPECT_FALSE(Bar().IsUnlocked());

  Tap(*popup->unlockButton);
  loop.RunFor(0.4);
  Tap(*Menu().Top()->GetComponent<CommonPopup>()->button);
  ASSERT_TRUE(Bar().IsUnlocked());
  EXPECT_EQ(Menu().Top(), &popup->gameObject());
  EXPECT_FALSE(popup->unlockButton->gameObject().activeSelf());
  // The three states after the hire: the first wine comes with the barman, the second can be
  // bought, and the third waits for the second.
  EXPECT_EQ(Wine(*popup, WineType::Wine1).state(), ButtonState::Full);
  EXPECT_EQ(Wine(*popup, WineType::Wine2).state(), ButtonState::Lock);
  EXPECT_EQ(Wine(*popup, WineType::Wine3).state(), ButtonState::LastFoodLock);
  EXPECT_EQ(Wine(*popup, WineType::Wine2).costText1->content(),
            Shop::Price(Bar().BarManConfigs().GetUnlockCostByWineType(WineType::Wine2)));
  loop.RunFor(1.1);
  EXPECT_EQ(drinks->downList->levelLabel->content(), "1/3");

  Tap(*Wine(*popup, WineType::Wine2).unlockButton);
  EXPECT_TRUE(Bar().IsUnlockWine2());
  EXPECT_EQ(Wine(*popup, WineType::Wine2).state(), ButtonState::Full);
  // Buying the second wine moves the third from waiting to buyable. With the balance at 0 it keeps
  // that state, but its button turns off and the handle loses its red point.
  EXPECT_EQ(Wine(*popup, WineType::Wine3).state(), ButtonState::Lock);
  SetMoney(0);
  EXPECT_FALSE(Wine(*popup, WineType::Wine3).unlockButton->isActive());
  EXPECT_FALSE(drinks->downList->redPoint->activeSelf());
}

}  // namespace
}  // namespace ui
