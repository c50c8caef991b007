// Keeps its widget inside the part of the screen that no notch, rounded corner or system
// bar covers: it stretches the widget over its parent less the screen's insets. Put the
// screen's buttons under it, the backgrounds beside it.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

struct ScreenInsets {
  float left = 0, right = 0, top = 0, bottom = 0;  // screen pixels
};

class SafeArea : public Component, public ILayoutSelfController {
 public:
  // The device's insets (none on a desktop window); the platform sets them.
  static ScreenInsets Insets();
  static void SetInsets(ScreenInsets insets);

  void FitSelf(RectTransform& self, const Rect& parentRect) override;
};

}  // namespace engine
