// The colour at a point: a flat colour, or a linear or radial gradient.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

struct Paint {
  Color from = Color::White();
  Color to = Color::White();
  Vec2 start, end;  // gradient axis in pixels; equal points give a flat colour
  bool radial = false;  // from at start, to at the distance |end - start| and beyond

  static Paint Solid(Color c) { return {c, c, {}, {}, false}; }
  static Paint Linear(Color a, Vec2 at, Color b, Vec2 bt) { return {a, b, at, bt, false}; }
  static Paint Radial(Color inner, Vec2 centre, Color outer, float radius) {
    return {inner, outer, centre, centre + Vec2{radius, 0}, true};
  }
  Color At(Vec2 p) const;
};

}  // namespace engine
