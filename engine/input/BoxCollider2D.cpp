/*
 * Tests a world point against the box in its unrotated frame, edges included.
 */
#include "engine/input/BoxCollider2D.h"

#include <cmath>

namespace engine {

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const {
  const Vec2 p = ToShape(worldPoint);
  return std::abs(p.x) <= _size.x / 2 && std::abs(p.y) <= _size.y / 2;
}

}  // namespace engine
