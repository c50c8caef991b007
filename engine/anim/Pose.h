// How far a figure departs from its rest pose at one moment of a clip.
#pragma once

#include "engine/math/Vec2.h"

namespace engine {

struct Pose {
  Vec2 offset;        // added to the rest position, world units
  float rotation = 0;  // degrees added to the rest rotation
  Vec2 scale{1, 1};   // multiplies the rest scale
};

}  // namespace engine
