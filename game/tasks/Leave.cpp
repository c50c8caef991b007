#include "game/tasks/Leave.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

// The seat and the place are given up first, so a customer that cannot walk still frees them.
void Leave::OnStart() {
  Client& self = client();
  self.FreeSeat();
  self.FreeFood();
  const engine::GameObject* exit = self.LeavePos().get();
  _hasExit = exit != nullptr;
  if (_hasExit) {
    WalkTo(exit->transform().position(), kRepathSeconds);
  } else {
    engine::Log::Warning("customer \"", gameObject().name(), "\" has no exit to walk to; it leaves on the spot");
  }
}

engine::TaskStatus Leave::OnUpdate() {
  if (_hasExit && !agent().reachedDestination()) return engine::TaskStatus::Running;
  gameObject().Destroy();
  return engine::TaskStatus::Success;
}

}  // namespace game
