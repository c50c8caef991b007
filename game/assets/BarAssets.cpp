/*
 * Fills a bar's config from a restaurant ID: the ID shapes only the wine names, while the pictures
 * are the same for every restaurant.
 */
#include "game/assets/BarAssets.h"

#include <cstddef>
#include <string>

#include "game/art/ArtCatalog.h"

namespace game {
namespace {

constexpr std::string_view kLayer = "TableFood";
constexpr int kGlassOrder = 0;
constexpr int kWineOrder = 1;

}  // namespace

BarAssetConfig BarAssets::Build(std::string_view restaurantID) {
  const std::string restaurant(restaurantID);
  BarAssetConfig config;
  config.profilePicture = ArtCatalog::Get("Barman");
  // Slots count from 0 but names and pictures from 1: for "american", wines[0] gets
  // "res_american_wine1" and "Wine/1".
  for (int w = 0; w < BarAssetConfig::kWineCount; ++w) {
    const std::string number = std::to_string(w + 1);
    WineConfig& wine = config.wines[static_cast<std::size_t>(w)];
    wine.Name = "res_" + restaurant + "_wine" + number;
    wine.Wine = FoodTemplate("wine" + number, ArtCatalog::Get("Wine/" + number), std::string(kLayer), kWineOrder);
    wine.Dish = DishTemplate("Glass", ArtCatalog::Get("Dish/Glass"), std::string(kLayer), kGlassOrder);
  }
  return config;
}

}  // namespace game
