/*
 * Searches the hearths of the game's restaurants for the very object given, then puts a marker and
 * a dot on it and binds them to that chef's flag.
 */
#include "ui/redpoint/CheckChefRedpoint.h"

#include <stdexcept>

#include "game/CookHearth.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "ui/redpoint/CookRedPoint.h"
#include "ui/redpoint/RedPointController.h"

namespace ui {

CheckChefRedpoint& CheckChefRedpoint::Attach(game::CookHearth& cook, RedPointController& controller) {
  for (const auto& restaurant : controller.gameController().restaurants) {
    const auto& hearths = restaurant->cookHearths;
    for (std::size_t i = 0; i < hearths.size(); ++i) {
      if (hearths[i].get() != &cook) continue;
      auto& marker = cook.gameObject().AddComponent<CheckChefRedpoint>();
      engine::GameObject& dot = BuildWorldDot(cook.gameObject(), kAt, kSize);
      CookRedPoint::Attach(dot);
      // The position among the restaurant's hearths picks the flag: a match at i = 2 binds
      // ShowChefAt(2) of that restaurant.
      marker.Bind(controller, controller.GetRedPointById(restaurant->ID).ShowChefAt(static_cast<int>(i)), dot);
      return marker;
    }
  }
  throw std::invalid_argument("a red point for a chef of no restaurant");
}

}  // namespace ui
