// The game's one scene, "Menu": the chain of restaurants stacked down one world, with the
// game controller made right after them so it restores them before anything reads them.
#pragma once

#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace game {

class GameController;

class MenuScene {
 public:
  static constexpr std::string_view kName = "Menu";

  // The restaurants in buying order; each is also an ID of the game configuration.
  static const std::vector<std::string_view>& RestaurantIDs();

  // Registers the templates and builds the game half of the scene; returns its controller.
  static GameController& Build(engine::World& world);
  // Makes "Menu" loadable by name (a restart loads it again).
  static void Register(engine::World& world);
};

}  // namespace game
