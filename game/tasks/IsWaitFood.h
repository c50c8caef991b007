// Whether the customer waits for a course (its state is WaitFood).
#pragma once

#include "game/ClientState.h"
#include "game/tasks/ClientStateCondition.h"

namespace game {

class IsWaitFood : public ClientStateCondition {
 protected:
  engine::TaskStatus OnUpdate() override { return Result(client().State() == ClientState::WaitFood); }
};

}  // namespace game
