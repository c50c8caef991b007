// Waits for a course: counts the seconds waited since the task began and makes the customer
// angry once it has waited longer than its patience while still waiting. It never ends by
// itself; the tree leaves it when the customer's state changes.
#pragma once

#include "engine/event/Subscription.h"
#include "game/tasks/ClientAction.h"

namespace game {

class WaitFood : public ClientAction {
 public:
  static constexpr float kPatienceSeconds = 5.0f;

  // Seconds waited in the current wait.
  double timer() const { return _timer; }

 protected:
  void OnStart() override;
  engine::TaskStatus OnUpdate() override;
  void OnEnd() override;

 private:
  // Frame lengths are floats summed into a double: a wait of exactly the patience at any
  // frame rate is still within it, and only the frame after it is not.
  double _timer = 0;
  engine::Subscription _cancel;  // advances _timer every frame
};

}  // namespace game
