// The base of pickable shapes: a tap or touch picks the topmost object whose collider holds the point.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace engine {

class World;

class Collider2D : public Component {
 public:
  // The shape's centre relative to the object, in its local units.
  Vec2 offset() const { return _offset; }
  void SetOffset(Vec2 offset) { _offset = offset; }

  // Whether the world point lies inside the shape (the object's rotation and scale apply).
  virtual bool OverlapPoint(Vec2 worldPoint) const = 0;

  // The enabled colliders on active objects of the world, in the order they were enabled.
  static std::vector<Collider2D*> Enabled(World& world);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The world point in the collider's own frame: the object's local space less the offset.
  Vec2 ToShape(Vec2 worldPoint) const;

 private:
  Vec2 _offset;
};

}  // namespace engine
