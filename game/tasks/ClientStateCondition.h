// The base of the customer's conditions on its state alone: the state is announced on every
// change (Client::SetState), so composites re-test them only after one.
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
