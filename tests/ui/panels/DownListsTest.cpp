/*
 * Tests the four lists that slide out from their handles: prices, level counts, the red point and
 * the rules for opening and closing. The fixture binds them to the first restaurant; calling Init
 * binds a list to another one. Buttons and red points follow the balance, so most tests set the
 * money first and then look or tap. Opening takes time, so a list is tapped open and the loop runs
 * past the slide before its position is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIText.h"
#include "game/Extension.h"
#include "game/data/money/CurrencyTool.h"
#include "support/PanelFixture.h"
#include "ui/panels/DownListInactiveClose.h"
#include "ui/panels/Shop.h"

namespace ui {
namespace {

class DownListsTest : public test::PanelFixture {
 protected:
  UpgradeDownList& SpeedList() { return *speed->downList; }
  // Waits for the slide's length plus a small margin, so the list is at rest afterwards. The list
  // has to be closed before: a tap on the handle of an open one closes it.
  void OpenByTap(UpgradeDownList& list) {
    Tap(list.handle->gameObject());
    loop.RunFor(UpgradeDownList::kSeconds + 0.05);
  }
  int LockedSeats() { return static_cast<int>(game::Extension::GetAllLockSeats(First().AllSeats()).size()); }
};

TEST_F(DownListsTest, PricesAreShownInTheGamesMoneyFormat) {
  struct Case {
    double value;
    // One decimal is kept but a zero after the point is dropped, so 1234 gives 1.2K and 12000
    // gives 12K. Below a thousand there is no suffix.
    const char* text;
  } cases[] = {{0, "0"}, {999, "999"}, {1234, "1.2K"}, {12000, "12K"}, {2.5e6, "2.5M"}};
  for (const Case& c : cases) EXPECT_EQ(Shop::Price(c.value), c.text) << c.value;
  // The price shown is that of the next level, hence the added 1.
  const double cost = First().RestaurantConfig().SpeedUnlockConfigs.GetCost(First().SpeedLevel() + 1);
  EXPECT_EQ(speed->upgradeLabel->content(), game::CurrencyTool::CurrencyFormat(cost, "F1", true));
}

TEST_F(DownListsTest, TheSpeedButtonFollowsTheBalanceAndBuysStraightFromTheList) {
  const int level = First().SpeedLevel();
  const double cost = First().RestaurantConfig().SpeedUnlockConfigs.GetCost(level + 1);
  EXPECT_EQ(SpeedList().levelLabel->content(), "x" + std::to_string(level));
  SetMoney(cost - 1);
  // Button and red point are checked as a pair on both sides of the price, since both say whether
  // the next level can be paid.
  EXPECT_FALSE(speed->upgradeButton->isActive()) << "one short of the price";
  EXPECT_FALSE(SpeedList().redPoint->activeSelf());
  SetMoney(cost);
  EXPECT_TRUE(speed->upgradeButton->isActive()) << "a balance equal to the price buys";
  EXPECT_TRUE(SpeedList().redPoint->activeSelf());

  OpenByTap(SpeedList());
  ASSERT_TRUE(SpeedList().IsOpen());
  EXPECT_FLOAT_EQ(SpeedList().gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().x, SpeedList().OpenX);
  Tap(*speed->upgradeButton);
  EXPECT_EQ(First().SpeedLevel(), level + 1);
  // Starting from exactly the price, the balance ends at 0, so the next level cannot be paid and
  // the button and the red point go off again.
  EXPECT_DOUBLE_EQ(Money(), 0);
  EXPECT_EQ(SpeedList().levelLabel->content(), "x" + std::to_string(level + 1));
  EXPECT_FALSE(speed->upgradeButton->isActive());
  EXPECT_FALSE(SpeedList().redPoint->activeSelf());
  Tap(*speed->upgradeButton);  // disabled: nothing bought
  EXPECT_EQ(First().SpeedLevel(), level + 1);
}

TEST_F(DownListsTest, TheSeatsListCountsOpenSeatsAndShowsTheFullBadgeWhenAllAreBought) {
  // Must cover every seat: the loop below ends only when none is locked, so each click has to
  // succeed.
  SetMoney(1e15);
  const int locked = LockedSeats();
  ASSERT_GT(locked, 0);
  // The label counts open seats out of 32. With 28 locked it would read 4/32, and 5/32 after one
  // purchase, which is the 33 - locked below.
  EXPECT_EQ(seats->downList->levelLabel->content(), std::to_string(32 - locked) + "/32");
  seats->OnUpgradeClick();
  EXPECT_EQ(LockedSeats(), locked - 1);
  EXPECT_EQ(seats->downList->levelLabel->content(), std::to_string(33 - locked) + "/32");
  while (LockedSeats() > 0) seats->OnUpgradeClick();
  EXPECT_EQ(seats->downList->levelLabel->content(), "32/32");
  EXPECT_TRUE(seats->maxLevelBlock->activeSelf());
  EXPECT_FALSE(seats->upgradeBlock->activeSelf());
  EXPECT_FALSE(seats->upgradeButton->isActive());
  // Taken after the last seat, so the comparison shows that a click on a full list costs nothing.
  const double before = Money();
  seats->OnUpgradeClick();  // refused and logged
  EXPECT_DOUBLE_EQ(Money(), before);
}

TEST_F(DownListsTest, ALockedRestaurantsListsAreGreyStayClosedAndShowNoRedPoint) {
  // Plenty of money rules out the balance as the reason for the grey look and the missing red
  // point; only the lock is left.
  SetMoney(1e15);
  speed->Init(Second());
  foods->Init(Second());
  loop.RunFrames(1);
  for (UpgradeDownList* list : {speed->downList.get(), foods->downList.get()}) {
    EXPECT_FALSE(list->intractable());
    EXPECT_FALSE(list->redPoint->activeSelf());
    OpenByTap(*list);
    EXPECT_FALSE(list->IsOpen());
  }
  EXPECT_FALSE(speed->upgradeButton->isActive());
}

// A restaurant not open yet has no level to count: its four handles say so as its buy
// buttons do, until it is bought and the lists are bound to it again.
TEST_F(DownListsTest, ALockedRestaurantsHandlesShowNoLevelUntilItOpens) {
  // Collects the four labels in a fixed order, speed first, which the check of the first entry
  // below relies on.
  const auto levels = [this] {
    std::vector<std::string> shown;
    for (const auto* list : {speed->downList.get(), seats->downList.get(), foods->downList.get(), drinks->downList.get()})
      shown.push_back(list->levelLabel->content());
    return shown;
  };
  const auto bind = [this](game::Restaurant& r) {
    speed->Init(r);
    seats->Init(r);
    foods->Init(r);
    drinks->Init(r);
  };
  bind(Second());
  EXPECT_EQ(levels(), std::vector<std::string>(4, "-"));
  EXPECT_EQ(speed->upgradeLabel->content(), "-");

  SetMoney(1e15);
  controller->UpgradeServices().UnlockRestaurant(Second().ID);
  bind(Second());
  const std::vector<std::string> opened = levels();
  // Only the speed label's text is compared exactly; for the others it is enough that the dash is
  // gone.
  EXPECT_EQ(opened[0], "x" + std::to_string(Second().SpeedLevel()));
  for (const std::string& level : opened) EXPECT_NE(level, "-");
}

TEST_F(DownListsTest, AnOpenListClosesFiveSecondsAfterItWasLastKeptAliveOrAtATouchOutsideIt) {
  SetMoney(1e15);
  OpenByTap(SpeedList());
  loop.RunFor(3);
  Tap(*speed->upgradeButton);  // a purchase keeps it open
  // 7.5 seconds after opening but only 4.5 after the purchase, so the list is still open: the five
  // seconds start again with each use. One more second passes the limit.
  loop.RunFor(4.5);
  EXPECT_TRUE(SpeedList().IsOpen());
  loop.RunFor(1);
  EXPECT_FALSE(SpeedList().IsOpen());
  // IsOpen turns false when the closing starts. The panel still has to slide back, so its position
  // is read only after the slide.
  loop.RunFor(UpgradeDownList::kSeconds + 0.05);
  EXPECT_FLOAT_EQ(SpeedList().gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().x,
                  SpeedList().CloseX);

  // Disabled (as the tutorial does), it leaves the list open.
  SpeedList().gameObject().GetComponent<DownListInactiveClose>()->SetEnabled(false);
  OpenByTap(SpeedList());
  // Well past the five seconds that closed the list before.
  loop.RunFor(8);
  EXPECT_TRUE(SpeedList().IsOpen());
  SpeedList().gameObject().GetComponent<DownListInactiveClose>()->SetEnabled(true);

  // A touch on the restaurant closes it at once; a second tap on the handle too.
  engine::InputSystem::Of(world).Push({engine::PointerEvent::Kind::Down, {270, 60}, 0});
  // The press and the release are given a frame each, so that the input system sees them as two
  // separate steps.
  loop.RunFrames(1);
  engine::InputSystem::Of(world).Push({engine::PointerEvent::Kind::Up, {270, 60}, 0});
  loop.RunFrames(1);
  EXPECT_FALSE(SpeedList().IsOpen());
  OpenByTap(*drinks->downList);
  EXPECT_TRUE(drinks->downList->IsOpen());
  Tap(drinks->downList->handle->gameObject());
  EXPECT_FALSE(drinks->downList->IsOpen());
}

}  // namespace
}  // namespace ui
