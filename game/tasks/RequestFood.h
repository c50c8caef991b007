// Asks the counter or the bar for the customer's next course (one request per course).
#pragma once

#include "game/tasks/ClientAction.h"

namespace game {

class RequestFood : public ClientAction {
 protected:
  void OnStart() override { client().RequestFoodsOrWines(); }
};

}  // namespace game
