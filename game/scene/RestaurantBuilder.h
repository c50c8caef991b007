// Builds one restaurant's part of the scene from the shared layout and its theme: room,
// kitchen, counter, bar, tables, door, walkable floor and the buy button.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/Restaurant.h"

namespace engine {
class World;
}

namespace game {

class RestaurantBuilder {
 public:
  // The restaurant with this configuration ID as the chain's restaurant number index
  // (0 on top), its customers drawn from the registered customer templates.
  static Restaurant& Build(engine::World& world, std::string_view restaurantID, int index);

  // The texts and pictures that tell the restaurants apart, all derived from the ID.
  static std::string NameKey(std::string_view restaurantID) { return "res_" + std::string(restaurantID); }
};

}  // namespace game
