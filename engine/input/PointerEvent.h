// A raw pointer event, from a mouse or a touch screen, queued for the input system.
#pragma once

#include "engine/math/Vec2.h"

namespace engine {

struct PointerEvent {
  enum class Kind { Down, Move, Up, Cancel };
  Kind kind = Kind::Move;
  Vec2 position;  // screen pixels from the bottom-left, y up
  int pointerId = 0;  // 0: the mouse or the first finger
};

}  // namespace engine
