// A furnished, full restaurant made only of the art catalogue's sprites, laid out as the
// catalogue suggests: a reference picture for the art, the busy scene of the drawing
// benchmark and the screenshot tests. It has no game behaviour (figures only play clips).
#pragma once

#include <string_view>

#include "engine/math/Vec2.h"

namespace engine {

class GameObject;
class World;

class Showcase {
 public:
  // Builds the restaurant with its centre at origin: the room, three chefs at their
  // hearths, the counter with twelve full plates, the bar with the barman and wines, four
  // tables with every seat taken, bubbles, tip piles and money labels. Returns its root.
  static GameObject& Build(World& world, std::string_view cuisine = "american", Vec2 origin = {0, 0});

  // Where the pieces stand, relative to the restaurant's centre.
  static constexpr Vec2 kCounter{-0.8f, 1.8f};
  static constexpr float kCounterRadius = 1.62f;
  static constexpr float kHearthY = 6.0f;
  static constexpr float kChefY = 7.0f;
  static constexpr float kHearthX[3] = {-3.2f, 0.0f, 3.2f};
};

}  // namespace engine
