/*
 * Runs the shared upright-while-turning check, a template, with KeepRotation as the component
 * under test.
 */
#include <gtest/gtest.h>

#include "game/KeepRotation.h"
#include "support/ExpectUprightWhileCarrierTurns.h"

namespace game {
namespace {

TEST(KeepRotationTest, StaysUprightWhileItsCarrierTurns) { test::ExpectUprightWhileCarrierTurns<KeepRotation>(); }

}  // namespace
}  // namespace game
