// The shape of a radial fill (a timer's ring): the part of a picture swept from its centre
// by a share of a full turn, clockwise or counter-clockwise, from the top or the bottom.
#pragma once

#include <array>

#include "engine/math/Vec2.h"

namespace engine {

struct RadialFill {
  float amount = 1;  // 0..1 of a full turn
  bool clockwise = true;
  bool fromTop = true;

  // A fan over the unit square (x right, y up, 0..1): points[0] is the centre, then the
  // swept outline in order; triangle k is the centre with points k+1 and k+2. The angle
  // grows with the amount, so a round picture (a ring) shows exactly that share of itself.
  struct Fan {
    std::array<Vec2, 7> points{};
    int count = 0;
    int triangles() const { return count > 2 ? count - 2 : 0; }
  };
  Fan Shape() const;
};

}  // namespace engine
