// One wine of the bar as authored: its name key, the drink's template and the glass's template.
#pragma once

#include <string>

#include "game/SpriteTemplate.h"

namespace game {

struct WineConfig {
  std::string Name;  // localization key
  FoodTemplate Wine;
  ::game::DishTemplate Dish;
};

}  // namespace game
