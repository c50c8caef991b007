#include "game/assets/BarAssets.h"

#include <cstddef>
#include <string>

namespace game {
namespace {

constexpr std::string_view kLayer = "TableFood";
constexpr engine::Vec2 kPortraitSize{1.2f, 1.2f};
constexpr engine::Vec2 kGlassSize{0.5f, 0.5f};
constexpr engine::Vec2 kWineSize{0.4f, 0.5f};

}  // namespace

BarAssetConfig BarAssets::Build(std::string_view restaurantID) {
  const std::string restaurant(restaurantID);
  BarAssetConfig config;
  config.profilePicture = engine::Sprite("Barman/" + restaurant, kPortraitSize);
  for (int w = 0; w < BarAssetConfig::kWineCount; ++w) {
    const std::string number = std::to_string(w + 1);
    WineConfig& wine = config.wines[static_cast<std::size_t>(w)];
    wine.Name = "res_" + restaurant + "_wine" + number;
    wine.Wine = FoodTemplate("wine" + number, engine::Sprite("Wine/" + restaurant + "/wine" + number, kWineSize),
                             std::string(kLayer), 1);
    wine.Dish = DishTemplate("Glass", engine::Sprite("Dish/Glass", kGlassSize), std::string(kLayer), 0);
  }
  return config;
}

}  // namespace game
