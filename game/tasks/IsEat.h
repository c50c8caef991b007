// Whether the customer has been given a place and fetches or eats its course (its state is EatFood).
#pragma once

#include "game/ClientState.h"
#include "game/tasks/ClientStateCondition.h"

namespace game {

class IsEat : public ClientStateCondition {
 protected:
  engine::TaskStatus OnUpdate() override { return Result(client().State() == ClientState::EatFood); }
};

}  // namespace game
