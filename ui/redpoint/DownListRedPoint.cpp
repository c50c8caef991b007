/*
 * Builds a dot on an upgrade list's handle and ties it to one restaurant's flag of a fixed kind.
 * Moving to another restaurant rebinds the same dot, so no marker is rebuilt.
 */
#include "ui/redpoint/DownListRedPoint.h"

#include "ui/redpoint/RedPointController.h"

namespace ui {

DownListRedPoint& DownListRedPoint::Attach(engine::GameObject& handle, RedPointController& controller, Kind kind,
                                           std::string_view restaurantID) {
  auto& marker = handle.AddComponent<DownListRedPoint>();
  marker._controller = &controller;
  marker._dot = &BuildDot(handle);
  marker._kind = kind;
  // Last, because SetRestaurant returns without binding while the controller or the dot is unset.
  marker.SetRestaurant(restaurantID);
  return marker;
}

void DownListRedPoint::SetRestaurant(std::string_view restaurantID) {
  RedPointController* controller = _controller.get();
  engine::GameObject* dot = _dot.get();
  if (!controller || !dot) return;
  _restaurantID = std::string(restaurantID);
  Bind(*controller, FlagOf(controller->GetRedPointById(restaurantID), _kind), *dot);
}

foundation::EventData<bool>& DownListRedPoint::FlagOf(RestaurantRedPointController& restaurant, Kind kind) {
  switch (kind) {
    case Kind::Speed: return restaurant.ShowSpeed;
    case Kind::Seats: return restaurant.ShowSeats;
    case Kind::Foods: return restaurant.ShowFoods;
    case Kind::Drinks: break;
  }
  // Drinks leaves the switch and lands here, so a value outside the enum also gets a flag.
  return restaurant.ShowDrinks;
}

}  // namespace ui
