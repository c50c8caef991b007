// A procedural clip: how a figure's pose departs from its rest pose over the clip's time.
#pragma once

#include <functional>

#include "engine/math/Vec2.h"

namespace engine {

struct Pose {
  Vec2 offset;        // added to the rest position, world units
  float rotation = 0;  // degrees added to the rest rotation
  Vec2 scale{1, 1};   // multiplies the rest scale
};

struct AnimationClip {
  float length = 1;  // seconds at speed 1
  bool loop = true;  // a clip that does not loop holds its last pose
  std::function<Pose(float normalizedTime)> motion;
};

}  // namespace engine
