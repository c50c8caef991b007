/*
 * Turns a point into a blend factor between the paint's two colours.
 */
#include "engine/art/Paint.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Paint::At(Vec2 p) const {
  const Vec2 axis = end - start;
  const float len2 = axis.SqrLength();
  if (len2 < 1e-6f) return from;
  // For an axis from (0, 0) to (10, 0), the point (4, 3) gives 0.4 linear and 0.5 radial.
  float t = radial ? Vec2::Distance(p, start) / std::sqrt(len2) : Vec2::Dot(p - start, axis) / len2;
  t = std::clamp(t, 0.0f, 1.0f);
  return Color::Lerp(from, to, t);
}

}  // namespace engine
