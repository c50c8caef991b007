#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "game/KeepRotation.h"

namespace game {
namespace {

TEST(KeepRotationTest, StaysUprightWhileItsCarrierTurns) {
  engine::World world;
  engine::FixedStepDriver loop{world};
  engine::GameObject& carrier = world.CreateObject("Ring");
  engine::GameObject& rider = carrier.AddChild("Rider");
  rider.AddComponent<KeepRotation>();
  for (float turn : {30.0f, 200.0f}) {
    carrier.transform().Rotate(turn);
    loop.RunFrames(1);
    EXPECT_NEAR(rider.transform().rotation(), 0, 1e-3f);
  }
}

}  // namespace
}  // namespace game
