// The base of the customer's conditions on what it announces on every change: its state
// (Client::SetState), its plate and its place. Composites re-test them only after an
// announcement.
#pragma once

#include "game/tasks/ClientCondition.h"

namespace game {

class ClientStateCondition : public ClientCondition {
 protected:
  void OnLoad() override {
    ClientCondition::OnLoad();
    if (_client) RetestOnlyOnChange(_client.RawToken());
  }
};

}  // namespace game
