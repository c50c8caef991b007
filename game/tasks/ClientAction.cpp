/*
 * Binds an action to its customer and agent at load, and starts the walks that derived actions
 * then follow by distance.
 */
#include "game/tasks/ClientAction.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void ClientAction::OnLoad() {
  _client = gameObject().GetComponent<Client>();
  if (!_client) {
    engine::Log::Error("customer task \"", label(), "\" on \"", gameObject().name(), "\" finds no customer");
    // Leaves _ai empty too, so agent() throws just as client() does.
    return;
  }
  _ai = _client->Ai();
}

void ClientAction::NoCustomer() { throw std::logic_error("no customer on this object"); }

void ClientAction::NoAgent() { throw std::logic_error("no navigation agent on this object"); }

void ClientAction::WalkTo(engine::Vec3 destination, float repathSeconds) const {
  engine::NavAgent& ai = agent();
  // Sitting down switches movement off, so each walk must switch it on again.
  ai.canMove = true;
  ai.repathInterval = repathSeconds;
  ai.SetDestination(destination);
  ai.SearchPath();
}

}  // namespace game
