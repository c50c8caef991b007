// The upgrade panels put on the main screen: the four lists hung under its handles
// ("Main/SpeedList", "Main/SeatsList", "Main/FoodsList", "Main/DrinksList"), toggled by
// their handles and following the restaurant in view; a press on a chef opens his panel
// (the food panel on his page while he is not hired), a press on the barman his panel
// (the drinks panel while he is not hired).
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
  void OnChefClick(const std::string& restaurantID, int index);
  void OnBarManClick(const std::string& restaurantID);

 protected:
  void OnDestroy() override;

 private:
  std::vector<engine::Subscription> _subscriptions;
};

}  // namespace ui
