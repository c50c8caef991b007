// One food item of a plate a chef makes: what it is worth and the template it is made from.
#pragma once

#include "game/SpriteTemplate.h"

namespace game {

struct MakeFoodConfig {
  double Value = 0;
  ::game::FoodTemplate FoodTemplate;
};

}  // namespace game
