#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "game/Food.h"

namespace game {
namespace {

TEST(FoodTest, StaysUprightWhileItsCarrierTurns) {
  engine::World world;
  engine::FixedStepDriver loop{world};
  engine::GameObject& carrier = world.CreateObject("Dish");
  Food& food = carrier.AddChild("Food").AddComponent<Food>();
  for (float turn : {30.0f, 200.0f}) {
    carrier.transform().Rotate(turn);
    loop.RunFrames(1);
    EXPECT_NEAR(food.transform().rotation(), 0, 1e-3f);
  }
}

}  // namespace
}  // namespace game
