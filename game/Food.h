// One item on a plate, worth `value` when a customer eats it; it stays upright as the plate moves.
#pragma once

#include "game/KeepRotation.h"

namespace game {

class Food : public KeepRotation {
 public:
  // The money the item brings when it is eaten.
  double value = 0;
};

}  // namespace game
