// Cuts a screen quad to a clip rectangle, so clipping needs nothing of the backend.
#pragma once

#include "engine/math/Rect.h"
#include "engine/render/DrawFrame.h"

namespace engine {

class QuadClip {
 public:
  // clip is in screen pixels, y down. An upright quad is cut to it, its texture
  // coordinates following; a turned one is kept whole unless it lies wholly outside.
  // False when nothing of the quad is left.
  static bool Apply(DrawVertex (&quad)[4], const Rect& clip);
};

}  // namespace engine
