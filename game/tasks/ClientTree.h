// The customer's behaviour tree, built fresh for every customer (its tasks keep per-customer
// state). It follows the visit:
//   1. walk to the seat and sit down;
//   2. ask for a course and wait for it (the wait turns angry after the patience);
//   3. once given a place, fetch the plate, walk back to the seat and eat;
//   4. after eating, while still waiting for food, the next course (2);
//   5. leaving happy: pay the tip, then walk out;
//   6. leaving angry: walk out without a tip.
// The state conditions guard their branches with aborts, so they are tested again on every
// tick and a running wait or meal is left in the tick after the state it depends on changes.
#pragma once

#include "engine/ai/BehaviorTree.h"

namespace game {

class ClientTree {
 public:
  static engine::BehaviorTree Build();
};

}  // namespace game
