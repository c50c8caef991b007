// The base of the customer's actions: bound, at the tree's load step, to the customer on the
// tree's own object and to its navigation agent.
#pragma once

#include "engine/ai/BehaviorAction.h"
#include "engine/ai/NavAgent.h"
#include "engine/core/Ref.h"
#include "game/Client.h"

namespace game {

class ClientAction : public engine::BehaviorAction {
 protected:
  void OnLoad() override;

  // The customer and its agent. Both throw when the object lacks them, so the step that
  // needs them fails with a log line instead of touching nothing.
  Client& client() const;
  engine::NavAgent& agent() const;

  // Plane distance (x and y only) from the customer to a world position.
  float DistanceTo(engine::Vec3 position) const;
  // Lets the agent walk to destination, searching again every repathSeconds.
  void WalkTo(engine::Vec3 destination, float repathSeconds) const;

  engine::Ref<Client> _client;
  engine::Ref<engine::NavAgent> _ai;
};

}  // namespace game
