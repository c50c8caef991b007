/*
 * Runs the shared check that food stays upright while its carrier turns.
 */
#include <gtest/gtest.h>

#include "game/Food.h"
#include "support/ExpectUprightWhileCarrierTurns.h"

namespace game {
namespace {

TEST(FoodTest, StaysUprightWhileItsCarrierTurns) { test::ExpectUprightWhileCarrierTurns<Food>(); }

}  // namespace
}  // namespace game
