// Starts the customer's eating sequence. It never ends by itself: the tree leaves it when the
// sequence has moved the customer on to its next course or out.
#pragma once

#include "game/tasks/ClientAction.h"

namespace game {

class GoToEat : public ClientAction {
 protected:
  void OnStart() override {
    client().EatFood([] {});
  }
  engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Running; }
};

}  // namespace game
