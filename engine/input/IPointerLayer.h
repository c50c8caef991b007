// What lies over the world and sees the pointer, the keys and typed text first (the
// interface implements it): the input system asks it before it makes world gestures.
#pragma once

#include <string_view>

#include "engine/input/Key.h"
#include "engine/math/Vec2.h"

namespace engine {

class IPointerLayer {
 public:
  virtual ~IPointerLayer() = default;
  // A press; true when it landed on the layer (the world then makes no gestures of it
  // while interface compatibility is on).
  virtual bool PointerDown(Vec2 screen) = 0;
  virtual void PointerMove(Vec2 screen) = 0;
  virtual void PointerUp(Vec2 screen, bool cancelled) = 0;
  // A key; true when the layer used it up (no key notice follows).
  virtual bool KeyDown(Key key) = 0;
  // Committed text (UTF-8), and the text being composed by an input method.
  virtual void TextInput(std::string_view text) = 0;
  virtual void TextComposition(std::string_view text, int cursor) = 0;
};

}  // namespace engine
