// Checks that an object with the Upright component keeps no world rotation, frame after
// frame, while the object carrying it turns.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"

namespace test {

template <typename Upright>
void ExpectUprightWhileCarrierTurns() {
  engine::World world;
  engine::FixedStepDriver loop{world};
  engine::GameObject& carrier = world.CreateObject("Carrier");
  engine::GameObject& rider = carrier.AddChild("Rider");
  rider.AddComponent<Upright>();
  for (float turn : {30.0f, 200.0f}) {
    carrier.transform().Rotate(turn);
    loop.RunFrames(1);
    EXPECT_NEAR(rider.transform().rotation(), 0, 1e-3f);
  }
}

}  // namespace test
