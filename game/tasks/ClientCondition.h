// The base of the customer's conditions: bound, at the tree's load step, to the customer on
// the tree's own object; they only read it and answer Success or Failure.
#pragma once

#include <stdexcept>

#include "engine/ai/BehaviorCondition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/Client.h"

namespace game {

class ClientCondition : public engine::BehaviorCondition {
 protected:
  void OnLoad() override {
    _client = gameObject().GetComponent<Client>();
    if (!_client) engine::Log::Error("customer condition \"", label(), "\" on \"", gameObject().name(), "\" finds no customer");
  }

  // Throws when the object has no customer, so the condition fails with a log line.
  const Client& client() const {
    if (!_client) throw std::logic_error("no customer on this object");
    return *_client;
  }

  static engine::TaskStatus Result(bool holds) { return holds ? engine::TaskStatus::Success : engine::TaskStatus::Failure; }

  engine::Ref<Client> _client;
};

}  // namespace game
