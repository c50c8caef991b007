// Whether the customer holds neither a plate nor a place, so it may ask for a course.
// Both are announced on every change (Client::SetOwnDish, SetOwnDishArea), so composites
// re-test it only after an announcement. A plate or place that is destroyed unannounced
// can only turn the answer to Success: the course branch, the one that re-tests it, does
// so only while it has passed.
#pragma once

#include "game/tasks/ClientStateCondition.h"

namespace game {

class HaveNoFood : public ClientStateCondition {
 protected:
  engine::TaskStatus OnUpdate() override { return Result(client().HaveNoFood()); }
};

}  // namespace game
