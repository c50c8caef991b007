/*
 * Connects the main screen with the upgrade lists and popups. Attach hangs a list under each of
 * the four handles it finds, then subscribes to handle presses, restaurant changes and presses on
 * chefs and the barman. A change of restaurant goes through Show to the lists. A press on a chef
 * or the barman looks the restaurant up by its id and picks the popup by whether he is unlocked.
 * The subscriptions are kept in this component, which the callbacks reach by plain pointer.
 */
#include "ui/panels/UpgradePanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Bar.h"
#include "game/CookHearth.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "ui/main/CurrentRestaurant.h"
#include "ui/main/MainScreen.h"
#include "ui/panels/BarManPopup.h"
#include "ui/panels/ChefPopup.h"
#include "ui/panels/DrinksDownList.h"
#include "ui/panels/FoodPopup.h"
#include "ui/panels/FoodsDownList.h"
#include "ui/panels/SeatsDownList.h"
#include "ui/panels/Shop.h"
#include "ui/panels/SpeedDownList.h"
#include "ui/panels/UpgradeDownList.h"
#include "ui/panels/WinePopup.h"

namespace ui {

using namespace engine;

UpgradePanels& UpgradePanels::Attach(MainScreen& screen) {
  auto& self = screen.gameObject().AddComponent<UpgradePanels>();
  // A handle the screen does not have leaves its list null, and the code below skips it.
  if (GameObject* h = screen.Handle("SpeedList")) self.speed = &SpeedDownList::Hang(*h);
  if (GameObject* h = screen.Handle("SeatsList")) self.seats = &SeatsDownList::Hang(*h);
  if (GameObject* h = screen.Handle("FoodsList")) self.foods = &FoodsDownList::Hang(*h);
  if (GameObject* h = screen.Handle("DrinksList")) self.drinks = &DrinksDownList::Hang(*h);
  UpgradePanels* me = &self;
  self._subscriptions.push_back(screen.OnHandleClick().Subscribe([me](std::string_view name) {
    // Collected anew on each press, so a list that has gone gives null. The order must match
    // MainScreen::kHandles, whose positions index this array, and kHandles may hold no more than
    // these four.
    UpgradeDownList* lists[] = {me->speed ? me->speed->downList.get() : nullptr,
                                me->seats ? me->seats->downList.get() : nullptr,
                                me->foods ? me->foods->downList.get() : nullptr,
                                me->drinks ? me->drinks->downList.get() : nullptr};
    for (std::size_t i = 0; i < MainScreen::kHandles.size(); ++i) {
      UpgradeDownList* list = lists[i];
      if (!list) continue;
      if (MainScreen::kHandles[i] == name)
        list->OnPointerClick();
      else
        list->Close();  // one list open at a time
    }
  }));
  if (CurrentRestaurant* current = screen.currentRestaurant()) {
    self._subscriptions.push_back(current->OnRestaurantChange().Subscribe([me](game::Restaurant& r) { me->Show(r); }));
    // Shows the restaurant already in view, without waiting for the next change.
    if (game::Restaurant* r = current->Restaurant()) self.Show(*r);
  }
  if (game::GameController* controller = Shop::Controller(screen.world())) {
    self._subscriptions.push_back(controller->OnCookHearthClick().Subscribe(
        [me](const std::string& id, int index) { me->OnChefClick(id, index); }));
    self._subscriptions.push_back(
        controller->OnBarManClick().Subscribe([me](const std::string& id) { me->OnBarManClick(id); }));
    // With no restaurant on the speed list, or no such list, the game's first restaurant is shown,
    // if there is one.
    if (!self.speed || !self.speed->currentRestaurant)
      if (!controller->restaurants.empty() && controller->restaurants.front()) self.Show(*controller->restaurants.front());
  }
  return self;
}

// The callbacks hold a plain pointer to this component, so their subscriptions must not outlast
// it.
void UpgradePanels::OnDestroy() { _subscriptions.clear(); }

void UpgradePanels::Show(game::Restaurant& restaurant) {
  if (SpeedDownList* l = speed.get()) l->Init(restaurant);
  if (SeatsDownList* l = seats.get()) l->Init(restaurant);
  if (FoodsDownList* l = foods.get()) l->Init(restaurant);
  if (DrinksDownList* l = drinks.get()) l->Init(restaurant);
}

void UpgradePanels::OnChefClick(const std::string& restaurantID, int index) {
  game::GameController* controller = Shop::Controller(world());
  if (!controller) return;
  game::Restaurant& restaurant = controller->GetRestaurantById(restaurantID);
  // The index is the chef's place among the restaurant's hearths, and both popups are given the
  // same one.
  if (restaurant.GetCookHearthByIndex(index).IsUnlocked())
    ChefPopup::Show(world(), restaurantID, index);
  else
    FoodPopup::ShowChef(world(), restaurant, index);
}

void UpgradePanels::OnBarManClick(const std::string& restaurantID) {
  game::GameController* controller = Shop::Controller(world());
  if (!controller) return;
  game::Restaurant& restaurant = controller->GetRestaurantById(restaurantID);
  if (restaurant.Bar().IsUnlocked())
    BarManPopup::Show(world(), restaurantID);
  else
    WinePopup::Show(world(), restaurant);
}

}  // namespace ui
