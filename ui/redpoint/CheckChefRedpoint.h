// The red point over a chef in the restaurant: shown while he can be hired, or, hired,
// while one of his attributes can be trained. It follows the red-point model's flag for
// the chef, so it is told of changes rather than polling.
#pragma once

#include "ui/redpoint/RedPointMarker.h"

namespace game {
class CookHearth;
}

namespace ui {

class CheckChefRedpoint : public RedPointMarker {
 public:
  static constexpr engine::Vec2 kAt{0.5f, 1.25f};  // above the chef's head, world units
  static constexpr float kSize = 0.36f;

  // On the hearth's own object; the hearth must be one of its restaurant's three.
  static CheckChefRedpoint& Attach(game::CookHearth& cook, RedPointController& controller);
};

}  // namespace ui
