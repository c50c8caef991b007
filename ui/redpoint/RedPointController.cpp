/*
 * Owns the per-restaurant flags and decides when they are recomputed. A balance change compares
 * the kept prices again; a purchase or unlock first asks for new prices through Refresh. Both
 * paths end in Evaluate, which sets the restaurant flags before the game-wide one is derived from
 * them.
 */
#include "ui/redpoint/RedPointController.h"

#include <stdexcept>

#include "game/Restaurant.h"

namespace ui {

RedPointController::RedPointController(game::GameController& gameController) : _gameController(&gameController) {
  for (const auto& restaurant : gameController.restaurants) {
    _ordered.push_back(std::make_unique<RestaurantRedPointController>(*restaurant, gameController));
    // The map points at the object held by the unique_ptr, which stays put when the vector grows.
    _map.emplace(restaurant->ID, _ordered.back().get());
  }
  // Right from the start, so the game-wide marker does not wait for the first customer.
  UpdateShowRedPoint();
  _balance.Watch(gameController, [this] { Evaluate(); });
  _onPurchase = gameController.UpgradeServices().OnPurchase().Subscribe([this](const std::string& id) { Refresh(id); });
  _onUnlock = gameController.OnRestaurantUnlock().Subscribe([this](game::Restaurant& r) { Refresh(r.ID); });
}

RestaurantRedPointController& RedPointController::GetRedPointById(std::string_view id) const {
  const auto found = _map.find(id);
  if (found == _map.end()) throw std::out_of_range("no red points for the restaurant '" + std::string(id) + "'");
  return *found->second;
}

void RedPointController::Evaluate() {
  const double balance = _gameController->MoneyServices().Value();
  for (const auto& restaurant : _ordered) restaurant->Evaluate(balance);
  UpdateShowRedPoint();
}

// An unknown ID refreshes no prices but still evaluates. The last restaurant has no successor,
// hence the bound check.
void RedPointController::Refresh(std::string_view restaurantID) {
  for (std::size_t i = 0; i < _ordered.size(); ++i) {
    if (_ordered[i]->ID() != restaurantID) continue;
    _ordered[i]->RefreshPrices();
    if (i + 1 < _ordered.size()) _ordered[i + 1]->RefreshPrices();
  }
  Evaluate();
}

void RedPointController::UpdateShowRedPoint() {
  bool any = false;
  for (const auto& restaurant : _ordered) {
    if (!restaurant->ShowRestaurant.Value()) continue;
    any = true;
    break;
  }
  ShowRedPoint.Value(any);
}

}  // namespace ui
