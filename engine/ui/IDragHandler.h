// An interface component told when the dragging pointer moved (once per movement, with the delta).
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
