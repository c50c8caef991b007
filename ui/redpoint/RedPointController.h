// The red points of the whole game: one RestaurantRedPointController per restaurant, found
// by ID, and the game-wide flag that any restaurant has something to buy.
//
// Made once the game controller has built and restored the restaurants. The balance
// changes with every meal paid; every restaurant is re-evaluated from its kept prices once
// a frame after it changed (at the late phase, before drawing; at once outside a frame). A
// purchase or a restaurant unlock asks the offers again for the restaurant concerned and the
// one after it, and evaluates at once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "foundation/values/EventData.h"
#include "ui/panels/BalanceWatch.h"
#include "ui/redpoint/RestaurantRedPointController.h"

#include "game/GameController.h"

namespace ui {

class RedPointController : public engine::Component {
 public:
  explicit RedPointController(game::GameController& gameController);

  // Throws std::out_of_range for an ID that is not a restaurant's.
  RestaurantRedPointController& GetRedPointById(std::string_view id) const;
  const std::vector<std::unique_ptr<RestaurantRedPointController>>& restaurants() const { return _ordered; }
  game::GameController& gameController() const { return *_gameController; }

  // Every restaurant again from its kept prices, and the game-wide flag.
  void Evaluate();
  // The offers of this restaurant and of the one after it (whose unlock waits for it), then Evaluate.
  void Refresh(std::string_view restaurantID);

  foundation::EventData<bool> ShowRedPoint;

 private:
  void UpdateShowRedPoint();

  engine::Ref<game::GameController> _gameController;
  std::vector<std::unique_ptr<RestaurantRedPointController>> _ordered;
  std::map<std::string, RestaurantRedPointController*, std::less<>> _map;
  BalanceWatch _balance;
  engine::Subscription _onPurchase;
  engine::Subscription _onUnlock;
};

}  // namespace ui
