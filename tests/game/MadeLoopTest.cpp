#include "game/MadeLoop.h"

#include <gtest/gtest.h>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"

namespace game {
namespace {

// A station that is always hired and always has a free place: only the pace counts.
struct Pace {
  explicit Pace(float speed) {
    engine::GameObject& owner = world.CreateObject("station");
    engine::StartTask(owner.AddComponent<engine::Component>(),
                      MadeLoop::Run(world.time(), {
                                                      .isUnlocked = [] { return true; },
                                                      .madeSpeed = [speed] { return speed; },
                                                      .hasFreePlace = [] { return true; },
                                                      .madeOne = [this] { ++made; },
                                                  }));
  }

  engine::World world;
  engine::FixedStepDriver loop{world};
  int made = 0;
};

// The time left over after each item counts towards the next, so the pace holds at any
// speed: at 5 items a second a minute makes 299 (the first is due only after a fifth of a
// second has passed), where restarting the timer at every item would make 276.
TEST(MadeLoopTest, TheTimeLeftOverAfterAnItemCountsTowardsTheNext) {
  const struct { float speed; int made; } cases[] = {{5, 299}, {7, 419}, {0.5f, 29}};
  for (const auto& c : cases) {
    Pace pace(c.speed);
    pace.loop.RunFor(60);
    EXPECT_EQ(pace.made, c.made) << "speed " << c.speed;
  }
}

}  // namespace
}  // namespace game
