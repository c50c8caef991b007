#include <gtest/gtest.h>

#include "game/Dish.h"
#include "game/Food.h"
#include "support/ExpectUprightWhileCarrierTurns.h"

namespace game {
namespace {

TEST(FoodTest, StaysUprightWhileItsPlateTurns) { test::ExpectUprightWhileCarrierTurns<Food, Dish>(); }

}  // namespace
}  // namespace game
