// The upgrade panels put on the main screen: the four lists hung under its handles
// ("Main/SpeedList", "Main/SeatsList", "Main/FoodsList", "Main/DrinksList"), toggled by
// their handles and following the restaurant in view (taps on the chefs and the barman are
// the interface controller's).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace game {
class Restaurant;
}

namespace ui {

class DrinksDownList;
class FoodsDownList;
class MainScreen;
class SeatsDownList;
class SpeedDownList;

class UpgradePanels : public engine::Component {
 public:
  engine::Ref<SpeedDownList> speed;
  engine::Ref<SeatsDownList> seats;
  engine::Ref<FoodsDownList> foods;
  engine::Ref<DrinksDownList> drinks;

  // Hangs the lists on the screen's handles and wires the presses; on the screen's object.
  static UpgradePanels& Attach(MainScreen& screen);

  // Every list shows the restaurant.
  void Show(game::Restaurant& restaurant);

 protected:
  void OnDestroy() override;

 private:
  std::vector<engine::Subscription> _subscriptions;
};

}  // namespace ui
