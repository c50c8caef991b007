// A drawing backend: takes a finished frame and puts it on a screen or into an image.
#pragma once

#include <string_view>

#include "engine/render/DrawFrame.h"

namespace engine {

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual std::string_view name() const = 0;
  // False while there is nothing to draw to (a minimised window): frames are skipped.
  virtual bool CanDraw() const { return true; }
  virtual void Draw(const DrawFrame& frame) = 0;
};

}  // namespace engine
