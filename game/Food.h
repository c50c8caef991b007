// One item on a plate, worth `value` when a customer eats it; its plate keeps it upright.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Food : public engine::Component {
 public:
  // The money the item brings when it is eaten.
  double value = 0;
};

}  // namespace game
