// One thing the headless player may buy: how the upgrade service prices and sells it, and
// what it changes in the restaurant's record, so that its worth can be judged beforehand.
#pragma once

#include <functional>
#include <string>

#include "game/data/save/RestaurantData.h"
#include "game/upgrade/UpgradeOffer.h"

namespace app {

struct Purchase {
  std::string restaurantID;
  std::string name;                                   // for people: "american: speed level 3"
  std::function<game::UpgradeOffer()> offer;          // price or refusal, now
  std::function<void()> buy;                          // through the upgrade service
  std::function<void(game::RestaurantData&)> apply;   // the same change on a copy of the record
  // A purchase that only pays once followed by more of its kind (a new dish at level 1 can
  // make a plate worth less than the dish before it at its top): the whole run, judged as
  // one, and its price. Empty for a purchase judged on its own.
  std::function<void(game::RestaurantData&)> applyRun;
  double runPrice = 0;
};

}  // namespace app
