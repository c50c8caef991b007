// The layout pass of a canvas: for every active widget, parents before children, its self
// controllers run, its rectangle is laid out in its parent's, its drawings fit it, and its
// group controller places its children. It walks the tree without allocating. Asking for
// one widget's place lays out only the line of objects down to it.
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
  // Lays out only what target's rectangle depends on: the objects from the canvas down to
  // target, each as the whole pass lays it out (its group placing its children), and none
  // of the rest. A target that is not under the canvas is left as it is.
  static void Path(UICanvas& canvas, GameObject& target);

 private:
  // The canvas's own rectangle (given to its RectTransform too), which its children are laid out in.
  static Rect CanvasRect(UICanvas& canvas);
};

}  // namespace engine
