// What a gesture notice tells its handlers: where the finger is, how it moved, what it picked.
#pragma once

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

class GameObject;

struct Gesture {
  int fingerIndex = 0;
  Vec2 position;       // screen pixels from the bottom-left, y up
  Vec2 startPosition;  // where the touch began
  Vec2 deltaPosition;  // movement since the previous frame, pixels
  float deltaTime = 0;  // that frame's duration, real seconds
  float actionTime = 0;  // real seconds since the touch began
  // The topmost object under the touch when it began (null: none); valid during the call.
  GameObject* pickedObject = nullptr;
  Vec3 worldPosition;  // position on the world plane (z 0), through the main camera

  Vec2 swipeVector() const { return position - startPosition; }
  float swipeLength() const { return swipeVector().Length(); }
};

}  // namespace engine
