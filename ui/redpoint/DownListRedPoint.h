// The red point of one of the main screen's four upgrade lists (speed, seats, food,
// drinks): the model's flag of that kind for the restaurant in view.
#pragma once

#include <string>
#include <string_view>

#include "ui/redpoint/RedPointMarker.h"

namespace ui {

class RestaurantRedPointController;

class DownListRedPoint : public RedPointMarker {
 public:
  enum class Kind { Speed, Seats, Foods, Drinks };

  // Builds the dot on the list's handle; SetRestaurant says which restaurant is in view.
  static DownListRedPoint& Attach(engine::GameObject& handle, RedPointController& controller, Kind kind,
                                  std::string_view restaurantID);

  void SetRestaurant(std::string_view restaurantID);
  const std::string& restaurantID() const { return _restaurantID; }

  static foundation::EventData<bool>& FlagOf(RestaurantRedPointController& restaurant, Kind kind);

 private:
  engine::Ref<RedPointController> _controller;
  engine::Ref<engine::GameObject> _dot;
  Kind _kind = Kind::Speed;
  std::string _restaurantID;
};

}  // namespace ui
