// A procedural clip: how a figure's pose departs from its rest pose over the clip's time.
#pragma once

#include <functional>

#include "engine/anim/Pose.h"

namespace engine {

struct AnimationClip {
  float length = 1;  // seconds at speed 1
  bool loop = true;  // a clip that does not loop holds its last pose
  std::function<Pose(float normalizedTime)> motion;
};

}  // namespace engine
