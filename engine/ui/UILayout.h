// The layout pass of a canvas: for every active widget, parents before children, its self
// controllers run, its rectangle is laid out in its parent's, its drawings fit it, and its
// group controller places its children. It walks the tree without allocating.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

class GameObject;
class UICanvas;

class UILayout {
 public:
  static void Canvas(UICanvas& canvas);
  // Lays out the children of an object whose rectangle (in its own space) is rect.
  static void Children(GameObject& object, const Rect& rect);
  // The least size the object's rectangle needs for every active widget placed at a point
  // of it (its anchors meeting on an axis) to lie wholly inside with what its children draw
  // beyond it (a title badge on a panel's edge; not what a mask cuts), looking through
  // children that cover it whole (a dialog's root, its canvas); 0 on an axis where nothing
  // is placed.
  static Vec2 LeastSize(const GameObject& object);
};

}  // namespace engine
