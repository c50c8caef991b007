#include "engine/input/CircleCollider2D.h"

namespace engine {

bool CircleCollider2D::OverlapPoint(Vec2 worldPoint) const {
  // Tested in the object's local space, so a non-uniform scale makes an ellipse.
  return ToShape(worldPoint).SqrLength() <= _radius * _radius;
}

}  // namespace engine
