// Brings a new plate (or glass) from where it was made to the centre of its place, at an even
// pace, then reports its arrival. The move belongs to the plate: it ends, unreported, if
// the plate is destroyed on its way.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"

namespace game {

class PlateMove {
 public:
  static constexpr float kSeconds = 0.3f;

  // Moves plate to local position zero over seconds of game time; onArrived runs in the
  // frame it gets there.
  static void Start(engine::GameObject& plate, float seconds, std::function<void()> onArrived);
};

}  // namespace game
