// Whether the customer leaves angry (its state is AngryLeave).
#pragma once

#include "game/ClientState.h"
#include "game/tasks/ClientStateCondition.h"

namespace game {

class IsAngryLeave : public ClientStateCondition {
 protected:
  engine::TaskStatus OnUpdate() override { return Result(client().State() == ClientState::AngryLeave); }
};

}  // namespace game
