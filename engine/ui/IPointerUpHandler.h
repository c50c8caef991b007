// An interface component told when the pointer that pressed the widget was released (wherever it is now).
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

}  // namespace engine
