// A furnished, full restaurant made only of the art catalogue's sprites, laid out as the
// game's RestaurantLayout places them: a reference picture for the art, the busy scene of
// the drawing benchmark and the screenshot tests. It has no game behaviour (figures only play clips).
#pragma once

#include <string_view>

#include "engine/math/Vec2.h"

namespace engine {
class GameObject;
class World;
}  // namespace game

namespace game {

class Showcase {
 public:
  // Builds the restaurant with its centre at origin: the room, three chefs at their
  // hearths, the counter with twelve full plates, the bar with the barman and wines, four
  // tables with every seat taken, bubbles, tip piles and money labels. Returns its root.
  static engine::GameObject& Build(engine::World& world, std::string_view cuisine = "american",
                                   engine::Vec2 origin = {0, 0});
};

}  // namespace game
