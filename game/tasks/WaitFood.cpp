#include "game/tasks/WaitFood.h"

#include "engine/core/TimeMode.h"
#include "engine/core/World.h"
#include "engine/core/Owner.h"
#include "engine/rx/TimerRunner.h"
#include "game/ClientState.h"

namespace game {

void WaitFood::OnStart() {
  _timer = 0;
  _cancel.Unsubscribe();
  Client& self = client();
  const engine::Time* time = &self.world().time();
  // Straight on the timer runner: a stream would make its recipe and parts for every wait.
  _cancel = engine::TimerRunner::Of(self.world()).AddEveryFrame(engine::Owner(self).life(),
                                                                [this, time] { _timer += time->deltaTime(); });
}

engine::TaskStatus WaitFood::OnUpdate() {
  Client& self = client();
  if (_timer > kPatienceSeconds + engine::kTimeEpsilon && self.State() == ClientState::WaitFood) self.Angry();
  return engine::TaskStatus::Running;
}

// The count is read only while the task runs and starts again from 0 with the next wait,
// so it need not go on in between.
void WaitFood::OnEnd() { _cancel.Unsubscribe(); }

}  // namespace game
