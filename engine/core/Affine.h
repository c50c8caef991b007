// A 2D affine map with depth: scale, then rotate, then translate, as one transform places things.
#pragma once

#include <cmath>

#include "engine/math/Vec3.h"

namespace engine {

struct Affine {
  float a = 1, b = 0, c = 0, d = 1;  // [a b; c d] acting on column vectors
  float tx = 0, ty = 0;
  float tz = 0, sz = 1;

  // Rotation by the angle of cosine cs and sine sn after scale, then the move to position.
  static Affine Of(float cs, float sn, Vec3 position, Vec3 scale) {
    return {cs * scale.x, -sn * scale.y, sn * scale.x, cs * scale.y, position.x, position.y, position.z, scale.z};
  }
  Vec3 Apply(Vec3 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, p.z * sz + tz}; }
  // The point that maps to p; the origin when the map flattens everything.
  Vec3 Invert(Vec3 p) const {
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f || std::abs(sz) < 1e-12f) return {};
    const float x = p.x - tx, y = p.y - ty;
    return {(d * x - b * y) / det, (-c * x + a * y) / det, (p.z - tz) / sz};
  }
  Affine Then(const Affine& inner) const {  // this ∘ inner
    return {a * inner.a + b * inner.c, a * inner.b + b * inner.d, c * inner.a + d * inner.c, c * inner.b + d * inner.d,
            a * inner.tx + b * inner.ty + tx, c * inner.tx + d * inner.ty + ty, inner.tz * sz + tz, inner.sz * sz};
  }
};

}  // namespace engine
