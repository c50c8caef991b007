// The bar's authored asset of each restaurant, in one place. Sprite names follow the art
// catalogue: "Barman/<restaurant>" (the portrait), "Wine/<restaurant>/wine<n>" (the drink)
// and "Dish/Glass" (the glass, which is not drawn: the drink shows it). Wine names are the
// text keys "res_<restaurant>_wine<n>".
#pragma once

#include <string_view>

#include "game/BarAssetConfig.h"

namespace game {

class BarAssets {
 public:
  static BarAssetConfig Build(std::string_view restaurantID);
};

}  // namespace game
