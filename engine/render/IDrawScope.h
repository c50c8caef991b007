// A component that changes how everything on its object and under it is drawn: drawn
// over the world through its own screen mapping (an interface canvas), faded (a widget
// group), or clipped to a rectangle (a mask, a scroll view's viewport). The renderer
// knows only this interface; the interface layer implements it.
#pragma once

#include <algorithm>

#include "engine/math/Rect.h"
#include "engine/render/OrthoProjection.h"

namespace engine {

struct DrawScope {
  bool overlay = false;  // over the world, in rank order
  int rank = 0;          // overlays of a higher rank are drawn later (over lower ones)
  OrthoProjection projection;
  bool projectionChanged = false;  // set by a scope that brings its own mapping
  float alpha = 1;
  bool clipped = false;
  Rect clip;  // in world units of the projection, when clipped
  // Drawn wherever it lies on the output, the bars beside a narrower viewport included
  // (BeyondViewport): the backend does not cut it at the viewport's edges.
  bool beyond = false;

  // Narrows the clip to a rectangle (world units of the projection).
  void ClipTo(const Rect& r) {
    if (!clipped) {
      clip = r;
      clipped = true;
      return;
    }
    const float left = std::max(clip.x, r.x), bottom = std::max(clip.y, r.y);
    const float right = std::min(clip.xMax(), r.xMax()), top = std::min(clip.yMax(), r.yMax());
    clip = {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
  }
};

class IDrawScope {
 public:
  virtual ~IDrawScope() = default;
  // Called once per drawn frame before the object's drawings are collected; an inactive
  // or disabled scope is not asked.
  virtual void EnterDrawScope(DrawScope& scope) = 0;
  // A scope whose subtree has no place on the screen without it (an interface canvas, which
  // maps it there): switched off, nothing on its object or under it is drawn. Others, when
  // switched off, just stop changing how their subtree is drawn.
  virtual bool hidesWhenSwitchedOff() const { return false; }
};

}  // namespace engine
