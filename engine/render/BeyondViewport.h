// Marks what is on its object and under it as drawn past the viewport's edges: on a
// window wider than the game's portrait viewport (television mode), a panel placed beside
// the game in the viewport's own pixels shows on the bars there instead of being cut off.
// The pointer reaches nothing out there; it is for labels and for the remote's focus.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/IDrawScope.h"

namespace engine {

class BeyondViewport : public Component, public IDrawScope {
 public:
  void EnterDrawScope(DrawScope& scope) override { scope.beyond = true; }
};

}  // namespace engine
