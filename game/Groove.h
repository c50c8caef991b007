// An authoring guide: the circle of `radius` around its object that the counter's places sit on.
// It is only drawn while a scene is being laid out and does nothing while the game runs.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Groove : public engine::Component {
 public:
  float radius = 0;
};

}  // namespace game
