// The tip pile a happy customer leaves on its seat, worth `Value` when the player collects it.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Money : public engine::Component {
 public:
  double Value = 0;
};

}  // namespace game
