// One item on a plate, worth `value` when a customer eats it; it stays upright as the plate moves.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Food : public engine::Component {
 public:
  // The money the item brings when it is eaten.
  double value = 0;

 protected:
  // Late, so the turn of the counter and every move of the frame are already applied.
  void LateUpdate() override;
};

}  // namespace game
