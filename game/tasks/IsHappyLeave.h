// Whether the customer leaves happy (its state is HappyLeave).
#pragma once

#include "game/ClientState.h"
#include "game/tasks/ClientStateCondition.h"

namespace game {

class IsHappyLeave : public ClientStateCondition {
 protected:
  engine::TaskStatus OnUpdate() override { return Result(client().State() == ClientState::HappyLeave); }
};

}  // namespace game
