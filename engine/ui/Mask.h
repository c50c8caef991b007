// Clips what lies under its widget to the widget's rectangle: drawings are cut at its
// edges and the pointer hits nothing of them outside it (a scroll view's viewport).
#pragma once

#include "engine/core/Component.h"
#include "engine/render/IDrawScope.h"

namespace engine {

class Mask : public Component, public IDrawScope {
 public:
  // Whether a screen point lies inside the mask's rectangle.
  bool ContainsScreenPoint(Vec2 screen) const;
  void EnterDrawScope(DrawScope& scope) override;
};

}  // namespace engine
