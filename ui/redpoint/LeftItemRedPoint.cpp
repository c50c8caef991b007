/*
 * Gives one list entry a dot and binds it to its restaurant's ShowRestaurant; an ID unknown to the
 * controller throws from GetRedPointById.
 */
#include "ui/redpoint/LeftItemRedPoint.h"

#include "ui/redpoint/RedPointController.h"

namespace ui {

LeftItemRedPoint& LeftItemRedPoint::Attach(engine::GameObject& item, RedPointController& pointController,
                                           std::string_view restaurantID) {
  auto& marker = item.AddComponent<LeftItemRedPoint>();
  marker.Bind(pointController, pointController.GetRedPointById(restaurantID).ShowRestaurant, BuildDot(item));
  return marker;
}

}  // namespace ui
