// What an interface drawing shares: it fits its widget's rectangle at each layout and may
// catch pointer hits (raycastTarget) for the widget.
#pragma once

#include "engine/math/Rect.h"

namespace engine {

class UIGraphic {
 public:
  virtual ~UIGraphic() = default;
  virtual void FitRect(const Rect& rect) = 0;
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool value) { _raycastTarget = value; }

 private:
  bool _raycastTarget = true;
};

}  // namespace engine
