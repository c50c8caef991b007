// The chefs' authored assets, all in one place: per restaurant, chef 1 cooks Chinese dishes,
// chef 2 hot pots and chef 3 desserts (as the dish names of the text tables say). Dish names
// are the text keys "res_<restaurant>_chef<n>_food<t>"; every picture is a sprite of the
// art catalogue (ArtCatalog):
//   the portrait           "Chef/<index>"
//   the empty plate        "Dish/Plate" (Chinese), "Dish/HotPot" (the pot's vessel), "Dish/Board" (desserts)
//   a Chinese dish         the cuisine's main dish of that food type, as the main item and the sides
//   a hot pot              a simmering pot per food type, the cuisine's four ingredients around it
//   a dessert              the cuisine's dessert of that food type
#pragma once

#include <string_view>

#include "game/CookHearthAssetConfig.h"
#include "game/ServingType.h"

namespace game {

class ChefAssets {
 public:
  static constexpr int kChefCount = 3;

  // The serving style of chef chefIndex (0 to 2) in every restaurant.
  static ServingType ServingTypeOf(int chefIndex);
  // The asset of chef chefIndex (0 to 2) of a restaurant; throws std::out_of_range for
  // another index. An unknown restaurant is drawn with the american dishes (logged).
  static CookHearthAssetConfig Build(std::string_view restaurantID, int chefIndex);
};

}  // namespace game
