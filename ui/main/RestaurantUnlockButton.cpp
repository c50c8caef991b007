/*
 * Keeps the button's enabled state in step with the balance and turns a tap into a purchase. Start
 * subscribes to taps and to balance changes; a change runs Refresh, which compares the unlock cost
 * with the balance and passes the answer to SetInteractable. OnClick obeys the flag kept there
 * before it asks the upgrade service.
 */
#include "ui/main/RestaurantUnlockButton.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Gesture.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/RestaurantUnlockButton.h"
#include "game/data/money/MoneyServices.h"
#include "game/upgrade/UpgradeServices.h"
#include "ui/ads/AdController.h"

namespace ui {

void RestaurantUnlockButton::Start() {
  _tap = engine::InputSystem::Of(world()).OnSimpleTap().Subscribe([this](const engine::Gesture& g) {
    // The tap stream belongs to the whole world, so taps on other objects are dropped here.
    if (g.pickedObject == &gameObject() && gameObject().activeInHierarchy()) OnClick();
  });
  if (!gameController) return;
  _handler = game::MoneyServices::MoneyChange::MakeHandler([this](double, double) { Refresh(); });
  gameController->MoneyServices().OnMoneyChange.Subscribe(_handler);
  Refresh();
}

// The handler captures this, so it has to leave the event before the component goes; the same
// shared pointer that was given to Subscribe is handed back to remove it.
void RestaurantUnlockButton::OnDestroy() {
  if (_handler && gameController) gameController->MoneyServices().OnMoneyChange.Unsubscribe(_handler);
  _handler.reset();
}

void RestaurantUnlockButton::Refresh() {
  auto* button = gameObject().GetComponent<game::RestaurantUnlockButton>();
  if (!button || !gameController) return;
  const auto it = gameController->RestaurantsMap.find(button->RestaurantId);
  if (it == gameController->RestaurantsMap.end() || !it->second) return;
  game::Restaurant& restaurant = *it->second;
  if (!restaurant.IsLock()) return;  // hidden by the restaurant
  // A balance equal to the cost is enough: a cost of 500 is covered by 500, not by 499.
  SetInteractable(restaurant.RestaurantConfig().UnlockCost <= gameController->MoneyServices().Value());
}

void RestaurantUnlockButton::SetInteractable(bool value) {
  if (value == _interactable) return;
  _interactable = value;
  // The disabled look: the lock and its price greyed.
  if (auto* lock = gameObject().GetComponent<engine::SpriteRenderer>())
    lock->SetColor(value ? engine::Color::White() : engine::Color{0.6f, 0.6f, 0.6f, 1});
  if (auto* button = gameObject().GetComponent<game::RestaurantUnlockButton>(); button && button->costLabel)
    button->costLabel->SetColor(value ? engine::Color{1, 0.9f, 0.25f, 1} : engine::Color{0.78f, 0.74f, 0.7f, 1});
}

void RestaurantUnlockButton::OnClick() {
  auto* button = gameObject().GetComponent<game::RestaurantUnlockButton>();
  // The grey look alone stops no tap, so the flag is checked here.
  if (!button || !gameController || !_interactable) return;
  try {
    gameController->UpgradeServices().UnlockRestaurant(button->RestaurantId);
  } catch (const std::exception& e) {
    engine::Log::Error("the restaurant ", button->RestaurantId, " could not be unlocked: ", e.what());
    // Leaving here means no ad follows a failed purchase.
    return;
  }
  AdController::ChanceInterstitial(unlockAdRate ? unlockAdRate() : kDefaultAdRate, showInterstitial);
}

}  // namespace ui
