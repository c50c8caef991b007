// The chefs' authored assets, all in one place: per restaurant, chef 1 cooks Chinese dishes,
// chef 2 hot pots and chef 3 desserts. Sprite names follow the art catalogue:
//   "Chef/<restaurant>/chef<n>"                 the portrait
//   "Dish/Plate", "Dish/HotPotTray", "Dish/DessertPlate"   the empty plates
//   "Food/<restaurant>/chef<n>/food<t>_<k>"     Chinese item k (0 to 3) of dish t (1 to 4)
//   "Food/<restaurant>/chef<n>/food<t>_pot"     a hot pot, "..._<i>" its ingredient i (1 to 4)
//   "Food/<restaurant>/chef<n>/food<t>"         a dessert
// Dish names are the text keys "res_<restaurant>_chef<n>_food<t>".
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
  // another index.
  static CookHearthAssetConfig Build(std::string_view restaurantID, int chefIndex);
};

}  // namespace game
