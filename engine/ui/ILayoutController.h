// Takes part in the layout pass of a canvas: a self controller sets its own rectangle
// before it is laid out (content-size fitting, the safe area); a group controller places
// its children once its own rectangle is known (layout groups).
#pragma once

#include "engine/math/Rect.h"

namespace engine {

class RectTransform;

class ILayoutSelfController {
 public:
  virtual ~ILayoutSelfController() = default;
  virtual void FitSelf(RectTransform& self, const Rect& parentRect) = 0;
};

class ILayoutGroupController {
 public:
  virtual ~ILayoutGroupController() = default;
  virtual void ArrangeChildren(RectTransform& self) = 0;
};

}  // namespace engine
