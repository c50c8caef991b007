/*
 * Checks the four numbered slots of a plate. Putting an item hangs it under the plate, taking it
 * empties the slot, and a slot that is empty or whose item was destroyed gives null.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "game/Dish.h"
#include "game/Food.h"

namespace game {
namespace {

class DishTest : public ::testing::Test {
 protected:
  Food& MakeFood(double value) {
    Food& food = world.CreateObject("Food").AddComponent<Food>();
    food.value = value;
    return food;
  }

  engine::World world;
  engine::FixedStepDriver loop{world};
  Dish& dish = world.CreateObject("Dish").AddComponent<Dish>();
};

TEST_F(DishTest, PutFoodAdoptsTheItemWhereItStandsUnrotated) {
  dish.transform().SetLocalPosition({1, 1, 0});
  Food& food = MakeFood(10);
  // Half a unit to the right of the plate. The world position has to stay at 1.5 although the
  // parent changes, while the turn of 40 degrees is reset to 0.
  food.transform().SetLocalPosition({1.5f, 1, 0});
  food.transform().SetLocalRotation(40);
  dish.PutFood(food, 3);
  EXPECT_EQ(food.gameObject().parent(), &dish.gameObject());
  EXPECT_FLOAT_EQ(food.transform().position().x, 1.5f);
  EXPECT_FLOAT_EQ(food.transform().localRotation(), 0);

  EXPECT_EQ(dish.TakeFood(3).get(), &food);
  EXPECT_EQ(dish.TakeFood(3), nullptr);  // the slot is empty now
}

TEST_F(DishTest, TakeFoodFromAnEmptySlotIsNull) {
  // The filled neighbour shows that a slot answers only for itself.
  dish.PutFood(MakeFood(1), 1);
  EXPECT_EQ(dish.TakeFood(2), nullptr);
  EXPECT_NE(dish.TakeFood(1), nullptr);
}

TEST_F(DishTest, AnItemDestroyedOnThePlateIsNull) {
  Food& food = MakeFood(1);
  dish.PutFood(food, 4);
  food.gameObject().Destroy();
  loop.RunFrames(1);
  EXPECT_EQ(dish.TakeFood(4), nullptr);
}

TEST_F(DishTest, SlotsOutsideOneToFourAreLoggedAndIgnored) {
  for (int index : {0, 5, -1}) {
    SCOPED_TRACE(index);
    // Made anew for each index, so that the count below covers one index only.
    engine::LogCapture log;
    Food& food = MakeFood(1);
    dish.PutFood(food, index);
    EXPECT_EQ(food.gameObject().parent(), nullptr);
    EXPECT_EQ(dish.TakeFood(index), nullptr);
    // One error comes from PutFood and one from TakeFood.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  }
}

}  // namespace
}  // namespace game
