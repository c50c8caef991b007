// What an interface pointer handler is told about the pointer.
#pragma once

#include "engine/math/Vec2.h"

namespace engine {

class GameObject;

struct PointerEventData {
  Vec2 position;       // screen pixels from the bottom-left, y up
  Vec2 pressPosition;  // where the press began
  Vec2 delta;          // movement since the last event, pixels
  GameObject* pointerPress = nullptr;  // the widget that was pressed (valid during the call)
};

}  // namespace engine
