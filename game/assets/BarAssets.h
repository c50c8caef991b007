// The bar's authored asset of each restaurant, in one place. Wine names are the text keys
// "res_<restaurant>_wine<n>"; the pictures are sprites of the art catalogue: "Barman" (the
// portrait), "Wine/<n>" (the drink) and "Dish/Glass" (the glass, which is not drawn on the
// bar: the drink shows it).
#pragma once

#include <string_view>

#include "game/BarAssetConfig.h"

namespace game {

class BarAssets {
 public:
  static BarAssetConfig Build(std::string_view restaurantID);
};

}  // namespace game
