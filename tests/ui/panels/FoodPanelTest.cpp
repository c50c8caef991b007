/*
 * Drives the dishes panel from its entry points down to single purchases, reading results both
 * from the widgets and from the chef's own data. A test opens the popup on a chef, takes that
 * chef's page, acts by tapping or by changing the balance, and expects rows and buttons to have
 * followed. Panel, page and row objects are held by pointer or reference across closes and
 * purchases, so the tests also rely on the panel being reused instead of rebuilt. Movements need
 * loop time after a tap before positions and the top dialog are read, while purchase results are
 * read straight after it. The last two tests check geometry only.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/CookHearth.h"
#include "support/PanelFixture.h"
#include "ui/panels/FoodItem.h"
#include "ui/panels/FoodPage.h"
#include "ui/panels/FoodPopup.h"
#include "ui/panels/Shop.h"
#include "ui/widgets/CommonPopup.h"

namespace ui {
namespace {

using game::FoodType;

class FoodPanelTest : public test::PanelFixture {
 protected:
  // The enum value is the index, so foodItems must stay in FoodType order.
  FoodItem& Row(FoodPage& page, FoodType type) { return *page.foodItems[static_cast<std::size_t>(type)]; }
  game::CookHearth& Chef(int index) { return First().GetCookHearthByIndex(index); }
  // The panel on chef index's page, laid out and settled.
  FoodPopup* ShowChef(int index) {
    FoodPopup* popup = FoodPopup::ShowChef(world, First(), index);
    // Layout and loop time alternate because running the loop can move things that then need
    // laying out again; the three rounds give 0.45 seconds in all, so the opening is over before
    // rectangles are read.
    for (int i = 0; i < 3; ++i) {
      LayOut();
      loop.RunFor(0.15);
    }
    return popup;
  }
};

TEST_F(FoodPanelTest, TheDishesListOpensThePanelAndTappingAChefsDishSnapsToHisPage) {
  Tap(foods->downList->handle->gameObject());
  loop.RunFor(0.4);
  Tap(*foods->downList->body->Find("Open"));
  loop.RunFor(0.4);
  ASSERT_NE(Menu().Top(), nullptr);
  // Fetched once and used again after Back has closed the panel, so a closed panel has to stay
  // alive and be the same object that is shown next time.
  FoodPopup* popup = Menu().Top()->GetComponent<FoodPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->currentIndex(), 0);
  EXPECT_FALSE(popup->leftArrow->gameObject().activeSelf());
  EXPECT_TRUE(popup->rightArrow->gameObject().activeSelf());
  Key(engine::Key::Back);
  EXPECT_EQ(Menu().Top(), nullptr);

  // The chef whose dish was tapped, at once, and kept when the panel opens again.
  FoodPopup::ShowChef(world, First(), 2);
  loop.RunFor(0.4);
  EXPECT_EQ(popup->currentIndex(), 2);
  // Opening on a chef must land exactly on his page, two page widths along for index 2. The arrow
  // tap further down scrolls there instead, and its check allows one unit of difference.
  EXPECT_FLOAT_EQ(popup->snapper->gameObject().GetComponent<engine::ScrollRect>()->position(), 2 * FoodPage::kWidth);
  EXPECT_TRUE(popup->leftArrow->gameObject().activeSelf());
  EXPECT_FALSE(popup->rightArrow->gameObject().activeSelf());
  ASSERT_NE(popup->CurrentPage(), nullptr);
  EXPECT_EQ(popup->CurrentPage()->Index(), 2);
  Tap(popup->leftArrow->gameObject());
  loop.RunFor(0.4);
  EXPECT_EQ(popup->currentIndex(), 1);
  EXPECT_NEAR(popup->snapper->gameObject().GetComponent<engine::ScrollRect>()->position(), FoodPage::kWidth, 1);
  Menu().Back(false);
  // Show takes no index, so the page reached by the arrow before closing, 1, has to survive the
  // close.
  FoodPopup::Show(world, First());
  EXPECT_EQ(popup->currentIndex(), 1);
}

TEST_F(FoodPanelTest, EachPurchaseMovesTheRowsThroughTheirStates) {
  // Enough for every step bought here, so until the balance is set to zero the row states depend
  // on dish levels alone.
  SetMoney(1e15);
  FoodPopup* popup = ShowChef(0);
  FoodPage& page = *popup->CurrentPage();
  ASSERT_TRUE(Chef(0).IsUnlocked());
  const game::CookHearthConfigs& configs = Chef(0).CookHearthConfigs();
  const int max = configs.GetMaxLevelByFoodType(FoodType::Food1);
  FoodItem& food1 = Row(page, FoodType::Food1);
  FoodItem& food2 = Row(page, FoodType::Food2);
  // A dish waits for the one before it, so the third stays locked behind the second however far
  // the first gets.
  EXPECT_EQ(Row(page, FoodType::Food3).state(), ButtonState::LastFoodLock);
  for (int level = Chef(0).GetFoodLevelByType(FoodType::Food1); level < max; ++level) {
    EXPECT_EQ(food1.state(), level == 0 ? ButtonState::Lock : ButtonState::Upgrade) << level;
    EXPECT_EQ(food1.levelText->content(), "x" + std::to_string(level));
    // The price shown is that of the next level, not the current one: at level 0 the row reads
    // "x0" with the cost of level 1, and after the first tap "x1" with the cost of level 2.
    EXPECT_EQ(food1.costText2->content(), Shop::Price(configs.GetCostByFoodTypeAndLevel(FoodType::Food1, level + 1)));
    EXPECT_EQ(food2.state(), ButtonState::LastFoodLock) << "waits for dish 1 at its top level";
    // Level 0 is bought with the unlock button and later levels with the upgrade button. Each tap
    // must raise the level by exactly one, or the next round's expectations fail.
    Tap(level == 0 ? *food1.unlockButton : *food1.upgradeButton);
  }
  EXPECT_EQ(Chef(0).GetFoodLevelByType(FoodType::Food1), max);
  EXPECT_EQ(food1.state(), ButtonState::Full);
  EXPECT_FALSE(food1.upgradeButton->isActive());
  EXPECT_EQ(food2.state(), ButtonState::Lock);
  EXPECT_EQ(food2.priceText->content(), "$" + Shop::Price(configs.GetValueByFoodType(FoodType::Food2)));
  Tap(*food2.unlockButton);
  EXPECT_EQ(Chef(0).GetFoodLevelByType(FoodType::Food2), 1);
  EXPECT_EQ(food2.state(), max > 1 ? ButtonState::Upgrade : ButtonState::Full);

  // Short of money: the button is greyed at once, and a purchase asked for anyway is
  // refused, logged, and changes nothing.
  SetMoney(0);
  EXPECT_FALSE(food2.upgradeButton->isActive());
  // Calls the page directly, past the greyed button, to show that the refusal does not depend on
  // the button being inactive.
  page.Upgrade(FoodType::Food2);
  EXPECT_EQ(Chef(0).GetFoodLevelByType(FoodType::Food2), 1);
}

TEST_F(FoodPanelTest, ALockedChefsRowsAreCoveredUntilHeIsHiredThroughTheUnlockPopup) {
  FoodPopup* popup = ShowChef(2);
  FoodPage& page = *popup->CurrentPage();
  ASSERT_FALSE(Chef(2).IsUnlocked());
  for (int i = 0; i < 4; ++i) {
    FoodItem& row = Row(page, static_cast<FoodType>(i));
    EXPECT_TRUE(row.chefLocked());
    EXPECT_EQ(row.lockText->content(), foundation::LocalizedUtil::T("unlock_chef"));
  }
  ASSERT_TRUE(page.unlockButton->gameObject().activeSelf());
  const double cost = Chef(2).CookHearthConfigs().UnlockCost;
  EXPECT_EQ(page.unlockButton->buttonText->content(), Shop::Price(cost)) << "the price beside the coin";
  EXPECT_EQ(page.unlockButton->gameObject().Find("Caption")->GetComponent<engine::UIText>()->content(),
            foundation::LocalizedUtil::T("unlock"));
  // The two balances bracket the price: with a cost of 500, 499 leaves the button grey and 500
  // makes it active, so the comparison includes the price itself.
  SetMoney(cost - 1);
  EXPECT_FALSE(page.unlockButton->isActive());
  ExpectUnaffordableLook(*page.unlockButton);
  SetMoney(cost);
  EXPECT_TRUE(page.unlockButton->isActive());
  EXPECT_FALSE(page.unlockButton->inactiveCover->activeSelf());
  // This tap only brings up the question on top of the panel; the chef is hired by the button
  // pressed on that second popup.
  Tap(*page.unlockButton);
  loop.RunFor(0.4);
  CommonPopup* ask = Menu().Top()->GetComponent<CommonPopup>();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->label->content(), "$" + Shop::Price(cost));
  EXPECT_FALSE(ask->freeButton->gameObject().activeSelf()) << "a chef has no free hire";
  Tap(*ask->button);
  EXPECT_TRUE(Chef(2).IsUnlocked());
  EXPECT_EQ(Menu().Top(), &popup->gameObject()) << "the unlock popup closed over the panel";
  FoodPage* now = popup->CurrentPage();
  ASSERT_NE(now, nullptr);
  // The hire must update the page in place. The checks below go on using the reference taken
  // before it, which would be stale if the page were rebuilt.
  ASSERT_EQ(now, &page);
  EXPECT_FALSE(page.unlockButton->gameObject().activeSelf());
  EXPECT_FALSE(Row(page, FoodType::Food1).chefLocked());
  EXPECT_EQ(Row(page, FoodType::Food1).state(), ButtonState::Upgrade) << "hired with dish 1 at level 1";
}

// On every page, each shown arrow lies inside the panel's edge and clear of the page's rows.
TEST_F(FoodPanelTest, ThePageArrowsStayInsideThePanelAndClearOfTheRows) {
  for (int index = 0; index < FoodPopup::kPageCount; ++index) {
    FoodPopup* popup = ShowChef(index);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->CurrentPage(), nullptr);
    const engine::Rect panel = popup->gameObject().Find("Panel")->GetComponent<engine::RectTransform>()->WorldRect();
    int shown = 0;
    for (engine::Button* arrow : {popup->leftArrow.get(), popup->rightArrow.get()}) {
      if (!arrow->gameObject().activeSelf()) continue;
      ++shown;
      const engine::Rect at = arrow->gameObject().GetComponent<engine::RectTransform>()->WorldRect();
      // For upright rectangles, two opposite corners inside mean the whole arrow is inside.
      EXPECT_TRUE(panel.Contains(at.min()) && panel.Contains(at.max())) << arrow->gameObject().name() << " on page " << index;
      for (const auto& row : popup->CurrentPage()->foodItems)
        EXPECT_FALSE(at.Overlaps(row->gameObject().GetComponent<engine::RectTransform>()->WorldRect()))
            << arrow->gameObject().name() << " over " << row->gameObject().name() << " on page " << index;
    }
    // The end pages have one neighbour and the middle page two. This count holds for three pages
    // and must change if kPageCount does.
    EXPECT_EQ(shown, index == 1 ? 2 : 1) << "page " << index;
    // Closes the panel so that the next round opens it afresh on its own chef.
    Menu().Back(false);
  }
}

// A locked chef's page: his portrait, name and hire button each stand clear of the others
// and of the first row, and the portrait inside the page that clips it.
TEST_F(FoodPanelTest, TheChefsHeadOfThePageStandsClearOfItsRows) {
  // The third chef is not hired in a fresh game, so the hire button is on the page and has a place
  // to be measured.
  FoodPopup* popup = ShowChef(2);
  ASSERT_NE(popup, nullptr);
  FoodPage& page = *popup->CurrentPage();
  auto rect = [&](const char* name) { return page.gameObject().Find(name)->GetComponent<engine::RectTransform>()->WorldRect(); };
  const engine::Rect pageRect = page.gameObject().GetComponent<engine::RectTransform>()->WorldRect();
  const engine::Rect row = rect("Food1");
  const engine::Rect portrait = rect("Portrait"), hire = rect("UnlockChef");
  EXPECT_TRUE(pageRect.Contains(portrait.min()) && pageRect.Contains(portrait.max()));
  for (const auto& [name, r] : {std::pair{"Portrait", portrait}, std::pair{"UnlockChef", hire}})
    EXPECT_FALSE(r.Overlaps(row)) << name;
  EXPECT_FALSE(hire.Overlaps(portrait));
}

}  // namespace
}  // namespace ui
