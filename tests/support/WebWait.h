// Runs frames of a world until a condition holds, waiting on the web requests' sockets
// between frames instead of sleeping; bounded, so a fault shows as a failed condition.
#pragma once

#include "engine/core/World.h"
#include "engine/platform/WebRequests.h"

namespace testsupport {

template <typename Condition>
bool RunFramesUntil(engine::World& world, Condition condition, int maxFrames = 2000) {
  engine::WebRequests& requests = engine::WebRequests::Of(world);
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (condition()) return true;
    requests.WaitForActivity(20);
    world.Step(1.0f / 60.0f);
  }
  return condition();
}

}  // namespace testsupport
