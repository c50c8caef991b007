// The red point on a chef's station in the restaurant: shown while he can be hired, or, hired,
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
  // On the lower right corner of the stove (1.8 x 1.3 world units), world units from its
  // middle: the lowest corner stays clear of the handles along the top of the screen, the
  // right one of the restaurant list at its left edge.
  static constexpr engine::Vec2 kAt{0.7f, -0.45f};
  static constexpr float kSize = 0.36f;

  // On the hearth's own object; the hearth must be one of its restaurant's three.
  static CheckChefRedpoint& Attach(game::CookHearth& cook, RedPointController& controller);
};

}  // namespace ui
