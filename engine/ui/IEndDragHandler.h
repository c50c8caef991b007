// An interface component told when the dragging pointer was released.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
