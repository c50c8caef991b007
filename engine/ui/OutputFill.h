// Stretches a widget over the whole output whatever part of it its canvas covers: a dialog's
// backdrop on a canvas spanning a television's window reaches under the band the canvas leaves
// at the bottom. On a canvas that does not span it covers its parent, like a plain stretch.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

class OutputFill : public Component, public ILayoutSelfController {
 public:
  void FitSelf(RectTransform& self, const Rect& parentRect) override;
};

}  // namespace engine
