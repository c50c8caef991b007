// A world stepped frame by frame with the serving counter at its origin: twelve places laid
// out on a circle of radius 2 and listening for plates, standing still until a test sets its
// speed. Build puts such a counter on any object, for tests that need one elsewhere.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "game/DishArea.h"
#include "game/RingHearth.h"

namespace test {

class RingHearthFixture : public ::testing::Test {
 public:
  // The counter on object, its places children of it in the counter's order, laid out and initialised.
  static game::RingHearth& Build(engine::GameObject& object, float dishRadius) {
    game::RingHearth& ring = object.AddComponent<game::RingHearth>();
    for (std::size_t k = 0; k < game::RingHearth::kDishAreaCount; ++k)
      ring.dishAreas.push_back(&object.AddChild("DishArea" + std::to_string(k)).AddComponent<game::DishArea>());
    ring.dishRadius = dishRadius;
    ring.InitDishAreas();
    ring.Init();
    return ring;
  }

 protected:
  RingHearthFixture() {
    ring = &Build(world.CreateObject("RingHearth"), 2);
    for (const engine::Ref<game::DishArea>& area : ring->dishAreas) places.push_back(area.get());
  }

  engine::World world;
  engine::FixedStepDriver loop{world};
  game::RingHearth* ring = nullptr;
  std::vector<game::DishArea*> places;  // the counter's places, in its order
};

}  // namespace test
