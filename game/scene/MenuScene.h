// The game's one scene, "Menu": the chain of restaurants stacked down one world, with the
// game controller made right after them so it restores them before anything reads them.
#pragma once

#include <span>
#include <string_view>

#include "game/scene/RestaurantLayout.h"

namespace engine {
class World;
}

namespace game {

class GameController;

class MenuScene {
 public:
  static constexpr std::string_view kName = "Menu";

  // The restaurants in buying order (RestaurantLayout::kRestaurantIDs).
  static std::span<const std::string_view> RestaurantIDs() { return RestaurantLayout::kRestaurantIDs; }

  // Registers the templates and builds the game half of the scene; returns its controller.
  static GameController& Build(engine::World& world);
  // Makes "Menu" loadable by name (a restart loads it again).
  static void Register(engine::World& world);
};

}  // namespace game
