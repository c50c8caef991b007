// An interface component told when the pointer was pressed and released on the widget without dragging.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace engine
