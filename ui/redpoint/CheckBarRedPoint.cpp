/*
 * Finds the restaurant that owns the bar by comparing addresses, then puts a marker and a dot on
 * the bar's object and binds them to that restaurant's ShowBarMan.
 */
#include "ui/redpoint/CheckBarRedPoint.h"

#include <stdexcept>

#include "game/Bar.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "ui/redpoint/CookRedPoint.h"
#include "ui/redpoint/RedPointController.h"

namespace ui {

CheckBarRedPoint& CheckBarRedPoint::Attach(game::Bar& bar, RedPointController& controller) {
  for (const auto& restaurant : controller.gameController().restaurants) {
    if (&restaurant->Bar() != &bar) continue;
    auto& marker = bar.gameObject().AddComponent<CheckBarRedPoint>();
    engine::GameObject& dot = BuildWorldDot(bar.gameObject(), kAt, kSize);
    CookRedPoint::Attach(dot);
    marker.Bind(controller, controller.GetRedPointById(restaurant->ID).ShowBarMan, dot);
    return marker;
  }
  // Reached when no restaurant's bar matched; nothing has been added to the bar by then.
  throw std::invalid_argument("a red point for a bar of no restaurant");
}

}  // namespace ui
