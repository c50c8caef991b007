// A widget that knows the size it would like (a text, a layout group): content-size
// fitters and layout groups ask it.
#pragma once

#include "engine/math/Vec2.h"

namespace engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Canvas units; a negative axis means "no preference".
  virtual Vec2 PreferredSize() const = 0;
};

}  // namespace engine
