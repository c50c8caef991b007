// An interface component told when a pointer pressed on the widget moved beyond the tap distance.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
