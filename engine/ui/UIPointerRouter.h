// Takes the pointer to the interface: finds the topmost widget under a press and tells the
// pointer handlers on it (or its nearest ancestor that has one) about the press, the
// release, a click, and drags.
//
// Topmost is by canvas rank, then sorting layer and order, then hierarchy order. Masks cut
// hits off outside their rectangles, and groups that do not block raycasts let them through.
// A click is a press and a release on the same widget with no drag in between: once a
// pointer moves beyond the tap distance over a widget with a drag handler, it drags, and
// the widget it was pressed on (a row's button in a scroll view) is told of the release.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

class World;

class UIPointerRouter {
 public:
  static constexpr float kDragThresholdPixels = 12.0f;

  // The topmost widget at the screen point whose drawing catches pointers, or null.
  static GameObject* Raycast(World& world, Vec2 screen);

  // A press; the widget it landed on, or null.
  GameObject* Down(World& world, Vec2 screen);
  void Move(Vec2 screen);
  void Up(Vec2 screen, bool cancelled);
  bool pressing() const { return _pressing; }

 private:
  World* _world = nullptr;
  bool _pressing = false;
  bool _dragging = false;
  bool _eligibleForClick = false;
  Ref<GameObject> _press;
  Ref<GameObject> _dragTarget;
  Vec2 _pressPosition, _last;
};

}  // namespace engine
