// Walks the customer to the place it has been given, following it as the counter turns, and
// takes the plate once within reach.
#pragma once

#include "game/tasks/ClientAction.h"

namespace game {

class DishArea;

class GoToTakeFood : public ClientAction {
 public:
  static constexpr float kReachDistance = 2.0f;
  static constexpr float kRepathSeconds = 0.5f;  // the place moves with the turning counter

 protected:
  void OnStart() override;
  engine::TaskStatus OnUpdate() override;

 private:
  static DishArea& OwnPlace(const Client& self);
};

}  // namespace game
