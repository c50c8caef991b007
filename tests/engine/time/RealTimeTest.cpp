/*
 * Runs four frames of 0.25 s, two paused and two at half speed, and checks that real time counts
 * them in full while game time does not.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/time/RealTime.h"

namespace engine {
namespace {

TEST(RealTimeTest, PausingOrSlowingTheGameLeavesItAlone) {
  EXPECT_EQ(RealTime::time(), 0.0);  // no world yet
  auto world = std::make_unique<World>();
  FixedStepDriver loop(*world, 0.25f);
  world->time().SetTimeScale(0);
  loop.RunFrames(2);
  world->time().SetTimeScale(0.5f);
  loop.RunFrames(2);
  EXPECT_DOUBLE_EQ(RealTime::time(), 1.0);
  EXPECT_FLOAT_EQ(RealTime::deltaTime(), 0.25f);
  // Two frames at scale 0 add nothing and two at 0.5 add 0.125 each.
  EXPECT_DOUBLE_EQ(world->time().time(), 0.25);
  world.reset();
  EXPECT_EQ(RealTime::deltaTime(), 0.0f);
}

}  // namespace
}  // namespace engine
