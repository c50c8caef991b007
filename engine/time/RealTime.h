// The unscaled clock of the current world: seconds since it started and the last frame's
// real length, both unaffected by the time scale (pausing or slowing the game).
#pragma once

#include "engine/core/World.h"

namespace engine {

class RealTime {
 public:
  // Zero while no world exists.
  static double time() {
    const World* world = World::Current();
    return world ? world->time().unscaledTime() : 0.0;
  }
  static float deltaTime() {
    const World* world = World::Current();
    return world ? world->time().unscaledDeltaTime() : 0.0f;
  }
};

}  // namespace engine
