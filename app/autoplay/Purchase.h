// One thing the headless player may buy: how the upgrade service prices and sells it, and
// what it changes in the restaurant's record, so that its worth can be judged beforehand.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/data/save/RestaurantData.h"
#include "game/upgrade/UpgradeOffer.h"

namespace app {

struct Purchase {
  using Offer = std::function<game::UpgradeOffer()>;
  using Change = std::function<void(game::RestaurantData&)>;

  Purchase(std::string restaurantID_, std::string name_, Offer offer_, std::function<void()> buy_, Change apply_,
           Change applyRun_ = {}, double runPrice_ = 0)
      : restaurantID(std::move(restaurantID_)),
        name(std::move(name_)),
        offer(std::move(offer_)),
        buy(std::move(buy_)),
        apply(std::move(apply_)),
        applyRun(std::move(applyRun_)),
        runPrice(runPrice_) {}

  std::string restaurantID;
  std::string name;                                   // for people: "american: speed level 3"
  Offer offer;                 // price or refusal, now
  std::function<void()> buy;   // through the upgrade service
  Change apply;                // the same change on a copy of the record
  // A purchase that only pays once followed by more of its kind (a new dish at level 1 can
  // make a plate worth less than the dish before it at its top): the whole run, judged as
  // one, and its price. Empty for a purchase judged on its own.
  Change applyRun;
  double runPrice = 0;
};

}  // namespace app
