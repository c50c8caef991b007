// Everything the headless player could buy right now, across the whole chain: for an open
// restaurant its speed, seats, chefs, their attributes and dishes, the barman, his wines and
// attributes; for a locked one the restaurant itself. The upgrade service still decides.
#pragma once

#include <vector>

#include "app/autoplay/Purchase.h"

namespace game {
class GameController;
class Restaurant;
}  // namespace game

namespace app {

class PurchaseCatalog {
 public:
  // What the panels would offer: wines bought and the dishes of chefs not hired are left
  // out. The list holds offers that may still be refused; ask each one.
  static std::vector<Purchase> List(game::GameController& controller);

 private:
  static void AddRestaurant(game::GameController& controller, game::Restaurant& r, std::vector<Purchase>& out);
  static void AddChefs(game::GameController& controller, game::Restaurant& r, std::vector<Purchase>& out);
  static void AddBar(game::GameController& controller, game::Restaurant& r, std::vector<Purchase>& out);
};

}  // namespace app
