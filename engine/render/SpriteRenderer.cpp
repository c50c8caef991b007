/*
 * Lays the sprite's rectangle out around its pivot, carries its corners through the object's
 * transform and derives the bounds from them.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

std::array<Vec2, 4> SpriteRenderer::WorldCorners() const {
  const Vec2 s = size();
  const Vec2 p = pivot();
  const float left = -p.x * s.x, bottom = -p.y * s.y;
  const float right = left + s.x, top = bottom + s.y;
  const Transform& t = transform();
  return {t.TransformPoint({left, bottom, 0}).xy(), t.TransformPoint({right, bottom, 0}).xy(),
          t.TransformPoint({right, top, 0}).xy(), t.TransformPoint({left, top, 0}).xy()};
}

Rect SpriteRenderer::bounds() const {
  const auto c = WorldCorners();
  // Both diagonals count: on a square turned 45 degrees, either one alone spans no area.
  Rect r = Rect::FromCorners(c[0], c[2]);
  return r.Union(Rect::FromCorners(c[1], c[3]));
}

}  // namespace engine
