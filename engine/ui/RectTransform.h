// The rectangle of an interface widget, laid out against its parent's rectangle by anchors
// (points of the parent, 0..1), a pivot (the point of this rectangle at its position), an
// anchored position and a size delta, in canvas units. The layout pass of its canvas sets
// the object's local position from it; scale and rotation stay the object's own.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

class RectTransform : public Component {
 public:
  Vec2 anchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vec2 v) { _anchorMin = v; }
  Vec2 anchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vec2 v) { _anchorMax = v; }
  Vec2 pivot() const { return _pivot; }
  void SetPivot(Vec2 v) { _pivot = v; }
  // The pivot's offset from the anchors' reference point.
  Vec2 anchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vec2 v) { _anchoredPosition = v; }
  // The size less the distance between the anchors (the plain size when they meet).
  Vec2 sizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 v) { _sizeDelta = v; }
  // Edges from the anchors: bottom-left and top-right offsets.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
  // Anchored at one point of the parent with a fixed size.
  void SetPlaced(Vec2 anchor, Vec2 anchoredPosition, Vec2 size);
  // Covering the whole parent: anchors (0, 0) to (1, 1), both offsets zero.
  void SetStretch();

  // The rectangle in the object's own space (its origin at the pivot), as last laid out.
  Rect rect() const { return _rect; }
  // Lays this rectangle out inside the parent's (given in the parent's own space) and
  // moves the object to its pivot.
  void Layout(const Rect& parentRect);
  // The rectangle's corners in world units (bottom-left, bottom-right, top-right, top-left).
  void WorldCorners(Vec2 (&corners)[4]) const;
  // The axis-aligned box around them.
  Rect WorldRect() const;
  // A screen point in this rectangle's own space (through its canvas's mapping).
  Vec2 ScreenToLocal(Vec2 screen) const;
  // The middle of the rectangle in canvas units of its canvas.
  Vec2 WorldCenter() const { return WorldRect().center(); }

 private:
  friend class UILayout;
  Vec2 _anchorMin{0.5f, 0.5f};
  Vec2 _anchorMax{0.5f, 0.5f};
  Vec2 _pivot{0.5f, 0.5f};
  Vec2 _anchoredPosition;
  Vec2 _sizeDelta{100, 100};
  Rect _rect{-50, -50, 100, 100};
};

}  // namespace engine
