// The layout pass of a canvas: for every active widget, parents before children, its self
// controllers run, its rectangle is laid out in its parent's, its drawings fit it, and its
// group controller places its children. It walks the tree without allocating.
#pragma once

#include "engine/math/Rect.h"

namespace engine {

class GameObject;
class UICanvas;

class UILayout {
 public:
  static void Canvas(UICanvas& canvas);
  // Lays out the children of an object whose rectangle (in its own space) is rect.
  static void Children(GameObject& object, const Rect& rect);
};

}  // namespace engine
