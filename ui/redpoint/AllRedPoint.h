// The game-wide red point: shown while any restaurant has something to buy. It sits on the
// control that opens the restaurant list.
#pragma once

#include "ui/redpoint/RedPointMarker.h"

namespace ui {

class AllRedPoint : public RedPointMarker {
 public:
  // Builds the dot on `control` and follows the controller's ShowRedPoint.
  static AllRedPoint& Attach(engine::GameObject& control, RedPointController& redPointController);
};

}  // namespace ui
