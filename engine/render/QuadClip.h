// Cuts a screen quad or polygon to a clip rectangle, so clipping needs nothing of the backend.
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
  // A convex polygon of count corners (room for kMaxCorners) cut to the clip, texture
  // coordinates following, in place; the corners left (0, or 3 and more).
  static constexpr int kMaxCorners = 8;
  static int ApplyToPolygon(DrawVertex (&polygon)[kMaxCorners], int count, const Rect& clip);
};

}  // namespace engine
