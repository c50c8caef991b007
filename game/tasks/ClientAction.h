// The base of the customer's actions: bound, at the tree's load step, to the customer on the
// tree's own object and to its navigation agent.
#pragma once

#include "engine/ai/BehaviorAction.h"
#include "engine/ai/NavAgent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Client.h"

namespace game {

class ClientAction : public engine::BehaviorAction {
 protected:
  void OnLoad() override;

  // The customer and its agent. Both throw when the object lacks them, so the step that
  // needs them fails with a log line instead of touching nothing. Inline, with the throw
  // out of line: a walk asks for them every frame.
  Client& client() const {
    Client* self = _client.get();
    if (!self) NoCustomer();
    return *self;
  }
  engine::NavAgent& agent() const {
    engine::NavAgent* ai = _ai.get();
    if (!ai) NoAgent();
    return *ai;
  }

  // Plane distance (x and y only) from the customer to a world position.
  float DistanceTo(engine::Vec3 position) const {
    return engine::Vec2::Distance(gameObject().transform().position().xy(), position.xy());
  }
  // Lets the agent walk to destination, searching again every repathSeconds.
  void WalkTo(engine::Vec3 destination, float repathSeconds) const;

  engine::Ref<Client> _client;
  engine::Ref<engine::NavAgent> _ai;

 private:
  [[noreturn]] static void NoCustomer();
  [[noreturn]] static void NoAgent();
};

}  // namespace game
