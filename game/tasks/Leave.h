// Sends the customer out: it gives its seat up at once (the seat may be taken again while it
// walks), lets go of a place it still holds, walks to the exit and is removed on arrival.
#pragma once

#include "game/tasks/ClientAction.h"

namespace game {

class Leave : public ClientAction {
 public:
  static constexpr float kRepathSeconds = 20.0f;

 protected:
  void OnStart() override;
  engine::TaskStatus OnUpdate() override;

 private:
  bool _hasExit = false;
};

}  // namespace game
