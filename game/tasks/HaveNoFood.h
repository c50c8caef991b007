// Whether the customer holds neither a plate nor a place, so it may ask for a course.
#pragma once

#include "game/tasks/ClientCondition.h"

namespace game {

class HaveNoFood : public ClientCondition {
 protected:
  engine::TaskStatus OnUpdate() override { return Result(client().HaveNoFood()); }
};

}  // namespace game
