/*
 * Checks the red point flags and the markers that display them against a real game built in a
 * scoped preference store. Each test builds either a finished or a fresh game, attaches the
 * markers, then moves the balance or the game state and compares what is lit. Balance changes and
 * purchases through the upgrade services reach the flags by themselves, but state set directly on
 * a restaurant needs a Refresh of its id first. The markers are kept in vectors whose order is
 * tied to the restaurants' order, and the names used in the expectations are worked out from those
 * positions.
 */
#include "ui/redpoint/RedPointController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/Bar.h"
#include "game/CookHearth.h"
#include "game/Extension.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/Seat.h"
#include "game/scene/MaxedSave.h"
#include "game/scene/MenuScene.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedPreferenceStore.h"
#include "ui/redpoint/AllRedPoint.h"
#include "ui/redpoint/CheckBarRedPoint.h"
#include "ui/redpoint/CheckChefRedpoint.h"
#include "ui/redpoint/DownListRedPoint.h"
#include "ui/redpoint/LeftItemRedPoint.h"

namespace ui {
namespace {

using game::BarManAttribute;
using game::CookHearthBuffType;
using game::FoodType;
using game::Restaurant;
using game::UpgradeServices;
using game::WineType;
using Kind = DownListRedPoint::Kind;

// The game with every marker of the main screen attached: the list handles for the
// restaurant in view, every entry of the restaurant list, the chefs and the barmen.
class RedPointControllerTest : public testing::Test {
 protected:
  // The finished save has to be written before the scene is built, since the scene starts from
  // what is stored. The controller comes next, and the markers last because they attach to it.
  void Build(bool maxed) {
    if (maxed) game::MaxedSave::Write();
    controller = &game::MenuScene::Build(world);
    points = &world.CreateObject("RedPoints").AddComponent<RedPointController>(*controller);
    engine::GameObject& screen = world.CreateObject("Screen");
    all = &AllRedPoint::Attach(screen.AddChild("LeftHandle"), *points);
    // This order must match the kinds array in Shown, which names the lists by position.
    for (Kind kind : {Kind::Speed, Kind::Seats, Kind::Foods, Kind::Drinks})
      lists.push_back(&DownListRedPoint::Attach(screen.AddChild("List"), *points, kind, "american"));
    // One entry and one barman marker per restaurant, and its chefs one after another, all in
    // restaurant order. Shown turns a position back into a restaurant by relying on this.
    for (const auto& r : controller->restaurants) {
      items.push_back(&LeftItemRedPoint::Attach(screen.AddChild("Item" + r->ID), *points, r->ID));
      for (const auto& cook : r->cookHearths) chefs.push_back(&CheckChefRedpoint::Attach(*cook, *points));
      bars.push_back(&CheckBarRedPoint::Attach(r->Bar(), *points));
    }
  }

  // Adds the difference to the current balance, so setting the amount already held still makes a
  // change of zero. Doubles limit it: going from 1e300 straight to 500 adds -1e300, because the
  // 500 is lost in rounding, and ends at 0.
  void SetMoney(double value) { controller->MoneyServices().AddMoney(value - controller->MoneyServices().Value()); }
  UpgradeServices& Services() { return controller->UpgradeServices(); }
  Restaurant& At(std::size_t i) { return *controller->restaurants.at(i); }
  void ShowList(std::size_t restaurant) {
    for (DownListRedPoint* list : lists) list->SetRestaurant(At(restaurant).ID);
  }

  // Every marker shown, by a name that says which.
  std::vector<std::string> Shown() {
    // The result always runs all, lists, entries, chefs, barmen. Expected vectors are compared
    // element by element, so they have to be written in this order.
    std::vector<std::string> shown;
    if (all->shown()) shown.push_back("all");
    const char* kinds[] = {"speed", "seats", "foods", "drinks"};
    for (std::size_t i = 0; i < lists.size(); ++i)
      if (lists[i]->shown()) shown.push_back(std::string("list ") + kinds[i]);
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i]->shown()) shown.push_back("item " + At(i).ID);
    // Counts on three chefs per restaurant: position 8 gives restaurant 8 / 3 = 2 and chef 8 % 3 =
    // 2, hence "chef chinese 2".
    for (std::size_t i = 0; i < chefs.size(); ++i)
      if (chefs[i]->shown()) shown.push_back("chef " + At(i / 3).ID + " " + std::to_string(i % 3));
    for (std::size_t i = 0; i < bars.size(); ++i)
      if (bars[i]->shown()) shown.push_back("bar " + At(i).ID);
    return shown;
  }

  test::ScopedLanguage language{foundation::LanguageEnum::en};
  // Declared before the world, so it is in place before anything is built and is destroyed only
  // after the world is gone.
  test::ScopedPreferenceStore store;
  engine::World world;
  game::GameController* controller = nullptr;
  RedPointController* points = nullptr;
  AllRedPoint* all = nullptr;
  std::vector<DownListRedPoint*> lists;
  std::vector<LeftItemRedPoint*> items;
  std::vector<CheckChefRedpoint*> chefs;
  std::vector<CheckBarRedPoint*> bars;
};

// From a game with everything bought, one step is given back in the third restaurant; a
// balance one short of its price shows nothing, its price shows exactly its markers, and
// buying it clears them, however rich the player is afterwards.
struct OneStep {
  const char* name;
  // Changes the restaurant directly, not through the services, so the red points do not learn of
  // it until they are refreshed.
  std::function<void(Restaurant&)> giveBack;
  std::function<game::UpgradeOffer(UpgradeServices&, const std::string&)> offer;
  std::function<void(UpgradeServices&, const std::string&)> buy;
  std::vector<std::string> markers;  // besides "all" and the restaurant's list entry
};

TEST_F(RedPointControllerTest, ABalanceThatPaysForOneStepLightsExactlyItsMarkersAndBuyingClearsThem) {
  Build(true);
  // Speed, seats, dishes and wine light one of the lists, while a chef's or barman's attribute
  // lights the marker over that person. The restaurant's entry and the overall marker light in
  // every case.
  const std::vector<OneStep> steps = {
      {"speed", [](Restaurant& r) { r.SetSpeedLevel(r.SpeedLevel() - 1); },
       [](UpgradeServices& s, const std::string& id) { return s.OfferSpeed(id); },
       [](UpgradeServices& s, const std::string& id) { s.UpgradeSpeed(id); }, {"list speed"}},
      {"seat", [](Restaurant& r) { r.AllSeats().back()->SetSeatState(game::SeatState::Lock); },
       [](UpgradeServices& s, const std::string& id) { return s.OfferSeats(id); },
       [](UpgradeServices& s, const std::string& id) { s.UpgradeSeats(id, false); }, {"list seats"}},
      {"dish",
       [](Restaurant& r) {
         game::CookHearth& chef = r.GetCookHearthByIndex(1);
         chef.SetFoodLevelByType(FoodType::Food4, chef.GetFoodLevelByType(FoodType::Food4) - 1);
       },
       [](UpgradeServices& s, const std::string& id) { return s.OfferFood(id, 1, FoodType::Food4); },
       [](UpgradeServices& s, const std::string& id) { s.UpgradeFood(id, 1, FoodType::Food4); }, {"list foods"}},
      {"chef attribute", [](Restaurant& r) { r.GetCookHearthByIndex(2).SetTasteLevel(r.GetCookHearthByIndex(2).TasteLevel() - 1); },
       [](UpgradeServices& s, const std::string& id) { return s.OfferChefAttribute(id, 2, CookHearthBuffType::Taste); },
       [](UpgradeServices& s, const std::string& id) { s.UpgradeChefAttribute(id, 2, CookHearthBuffType::Taste); },
       {"chef chinese 2"}},
      {"wine", [](Restaurant& r) { r.Bar().SetUnlockByType(WineType::Wine3, false); },
       [](UpgradeServices& s, const std::string& id) { return s.OfferWine(id, WineType::Wine3); },
       [](UpgradeServices& s, const std::string& id) { s.UnlockWine(id, WineType::Wine3); }, {"list drinks"}},
      {"barman attribute", [](Restaurant& r) { r.Bar().SetFlavorLevel(r.Bar().FlavorLevel() - 1); },
       [](UpgradeServices& s, const std::string& id) { return s.OfferBarAttribute(id, BarManAttribute::Flavor); },
       [](UpgradeServices& s, const std::string& id) { s.UpgradeBarAttribute(id, BarManAttribute::Flavor); },
       {"bar chinese"}},
  };
  // The lists were attached for "american"; without this the list markers would not answer to
  // steps in the third restaurant.
  ShowList(2);
  for (const OneStep& step : steps) {
    SCOPED_TRACE(step.name);
    // The return to zero is needed for exact amounts: the previous step left about 1e300, from
    // which a small balance cannot be reached in one addition.
    SetMoney(0);
    ASSERT_EQ(Shown(), std::vector<std::string>{});
    step.giveBack(At(2));
    points->Refresh(At(2).ID);
    const game::UpgradeOffer offer = step.offer(Services(), At(2).ID);
    ASSERT_TRUE(offer.Allowed()) << offer.refusal;
    // One below the price and then the price itself, so with a price of 500 the markers must be
    // dark at 499 and lit at 500.
    SetMoney(offer.price - 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    SetMoney(offer.price);
    // Rebuilds the order used by Shown: list markers go before the restaurant's entry and the
    // others after it. Speed gives all, list speed, item chinese; the chef attribute gives all,
    // item chinese, chef chinese 2.
    std::vector<std::string> expected = {"all"};
    for (const std::string& m : step.markers)
      if (m.rfind("list", 0) == 0) expected.push_back(m);
    expected.push_back("item chinese");
    for (const std::string& m : step.markers)
      if (m.rfind("list", 0) != 0) expected.push_back(m);
    EXPECT_EQ(Shown(), expected);
    step.buy(Services(), At(2).ID);
    SetMoney(1e300);
    EXPECT_EQ(Shown(), std::vector<std::string>{});
  }
}

TEST_F(RedPointControllerTest, TheListsFollowTheRestaurantInView) {
  Build(true);
  At(5).SetSpeedLevel(At(5).SpeedLevel() - 1);
  points->Refresh(At(5).ID);
  SetMoney(1e300);
  ShowList(2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"all", "item thai"}));
  // Switching the view alone must bring up the speed marker, with no Refresh or balance change in
  // between. The overall marker and the entry do not depend on the view and stay lit throughout.
  ShowList(5);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"all", "list speed", "item thai"}));
}

// A fresh game: the first restaurant open, the rest locked behind it.
TEST_F(RedPointControllerTest, ALockedRestaurantShowsOnlyItsUnlockAndOnlyBehindAnOpenOne) {
  Build(false);
  RestaurantRedPointController& second = points->GetRedPointById(At(1).ID);
  RestaurantRedPointController& third = points->GetRedPointById(At(2).ID);
  // With every price covered, what stays dark is dark because of a lock and not for want of money.
  SetMoney(1e300);
  EXPECT_TRUE(second.ShowUnlock.Value() && second.ShowRestaurant.Value());
  EXPECT_FALSE(second.ShowSpeed.Value() || second.ShowSeats.Value() || second.ShowFoods.Value() ||
               second.ShowDrinks.Value() || second.ShowChef.Value() || second.ShowBarMan.Value());
  EXPECT_FALSE(third.ShowRestaurant.Value());
  EXPECT_TRUE(items[1]->shown());
  EXPECT_FALSE(items[2]->shown());

  Services().UnlockRestaurant(At(1).ID);  // the next one now waits for its own price only
  EXPECT_FALSE(second.ShowUnlock.Value());
  EXPECT_TRUE(third.ShowUnlock.Value());
  EXPECT_TRUE(items[2]->shown());
  EXPECT_THROW(points->GetRedPointById("nowhere"), std::out_of_range);
}

// Hires cost nothing in the tutorial and come from a video otherwise: the red points hear
// of them at once, not at the next customer's payment.
TEST_F(RedPointControllerTest, AFreeHireIsShownAtOnceAndAHiredChefsDishesCountOnlyOnceHired) {
  Build(false);
  RestaurantRedPointController& first = points->GetRedPointById(At(0).ID);
  const double barman = Services().OfferBarMan(At(0).ID).price;
  SetMoney(barman);
  EXPECT_TRUE(bars[0]->shown());
  Services().AdUnlockBarMan(At(0).ID, true, {});
  EXPECT_TRUE(At(0).Bar().IsUnlocked());
  // The hire left the balance at the barman's price, so the flag now depends on whether the first
  // Flavor step costs no more than that. The expected value is computed so that the test holds for
  // either outcome.
  EXPECT_EQ(first.ShowBarMan.Value(), Services().OfferBarAttribute(At(0).ID, BarManAttribute::Flavor).price <= barman);

  // The third chef is not hired: his dishes do not count, his hire does, over him too.
  game::CookHearth& third = At(0).GetCookHearthByIndex(2);
  ASSERT_FALSE(third.IsUnlocked());
  const double hire = Services().OfferChef(At(0).ID, 2).price;
  SetMoney(hire - 1);
  // Position 2 is the first restaurant's third chef, as the markers were attached in restaurant
  // order.
  EXPECT_FALSE(chefs[2]->shown());
  SetMoney(hire);
  EXPECT_TRUE(chefs[2]->shown());
  EXPECT_TRUE(first.ShowFoods.Value());
}

TEST_F(RedPointControllerTest, EveryBalanceChangeReassignsTheFlags) {
  Build(false);
  int told = 0;
  auto handler = points->GetRedPointById(At(0).ID).ShowSpeed.OnValueChange.Subscribe([&](bool, bool) { ++told; });
  SetMoney(5);
  // A change of zero: the flag gets the same value again and its subscribers are still told, which
  // makes the count two.
  SetMoney(5);
  EXPECT_EQ(told, 2);
  // The handler refers to a local variable, while the flag belongs to the fixture's world and
  // outlives this function, so it must be removed before returning.
  points->GetRedPointById(At(0).ID).ShowSpeed.OnValueChange.Unsubscribe(handler);
}

}  // namespace
}  // namespace ui
