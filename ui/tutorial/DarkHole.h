// The tutorial's highlight: the whole screen darkened but for one rectangular hole, drawn
// as four dark bands around it and a light frame on its edge. The bands catch every press,
// so only what lies in the hole (the finger) can be pressed.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace ui {

class DarkHole : public engine::Component {
 public:
  static constexpr float kDarkness = 0.72f;

  // Made on `parent`, which should stretch over the whole screen.
  static DarkHole& Build(engine::GameObject& parent);

  // The hole at this rectangle of the parent (interface units, centred on the screen).
  void Set(const engine::Rect& hole);
  const engine::Rect& hole() const { return _hole; }

 private:
  std::array<engine::Ref<engine::RectTransform>, 4> _bands;  // below, above, left, right
  engine::Ref<engine::RectTransform> _frame;
  engine::Rect _hole{};
};

}  // namespace ui
