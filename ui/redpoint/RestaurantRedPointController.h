// What one restaurant has to buy now: one observable flag per kind of purchase, kept from
// the upgrade service's offers (the only place the purchase rules live).
//
// The offers change only when the restaurant changes, so their cheapest prices are kept
// (RefreshPrices, after a purchase or an unlock) and a balance change only compares the
// balance with them (Evaluate). Every evaluation assigns every flag, so markers re-apply.
#pragma once

#include <array>
#include <string>

#include "foundation/values/EventData.h"

namespace game {
class GameController;
class Restaurant;
}  // namespace game

namespace ui {

class RestaurantRedPointController {
 public:
  static constexpr int kChefs = 3;

  RestaurantRedPointController(game::Restaurant& restaurant, game::GameController& gameController);
  RestaurantRedPointController(const RestaurantRedPointController&) = delete;
  RestaurantRedPointController& operator=(const RestaurantRedPointController&) = delete;

  const std::string& ID() const { return _id; }

  // Asks the offers again; call after anything about the restaurant (or the one before it) changed.
  void RefreshPrices();
  // Assigns every flag for this balance.
  void Evaluate(double balance);

  foundation::EventData<bool> ShowSpeed;    // the next speed level
  foundation::EventData<bool> ShowSeats;    // the next seat
  foundation::EventData<bool> ShowFoods;    // a dish of a hired chef, or hiring a chef
  foundation::EventData<bool> ShowDrinks;   // a wine
  foundation::EventData<bool> ShowBarMan;   // hiring the barman or one of his attributes
  foundation::EventData<bool> ShowChef;     // an attribute of a hired chef
  foundation::EventData<bool> ShowUnlock;   // the restaurant itself
  foundation::EventData<bool> ShowRestaurant;  // any of the seven above

  // The world markers over the scene: one chef (hire or attributes), the barman (as ShowBarMan).
  foundation::EventData<bool>& ShowChefAt(int index) { return _showChefAt.at(static_cast<std::size_t>(index)); }

 private:
  // The cheapest price of each kind that the offers allow; infinity when none is.
  struct Prices {
    double speed, seats, foods, drinks, barMan, chef, unlock;
    std::array<double, kChefs> chefAt;
  };

  game::Restaurant* _restaurant;
  game::GameController* _gameController;
  std::string _id;
  Prices _prices{};
  std::array<foundation::EventData<bool>, kChefs> _showChefAt;
};

}  // namespace ui
