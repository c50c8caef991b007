// An axis-aligned rectangle of floats (world units or pixels): a minimum corner and a size.
#pragma once

#include <algorithm>

#include "engine/math/Vec2.h"

namespace engine {

// The size must not be negative for Contains and Overlaps to work; the constructor takes it as
// given, while FromCorners sorts its corners first.
struct Rect {
  float x = 0;  // left
  float y = 0;  // bottom (world and screen y grow upwards)
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  static constexpr Rect FromCenter(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  }
  // Corners may come in any order: (5, 1) and (2, 7) give x 2, y 1, width 3, height 6.
  static constexpr Rect FromCorners(Vec2 a, Vec2 b) {
    const float left = a.x < b.x ? a.x : b.x, bottom = a.y < b.y ? a.y : b.y;
    const float right = a.x < b.x ? b.x : a.x, top = a.y < b.y ? b.y : a.y;
    return {left, bottom, right - left, top - bottom};
  }

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vec2 size() const { return {width, height}; }
  // Edges count as inside, so a point on a border shared by two rectangles is in both.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool Overlaps(const Rect& o) const {
    return x <= o.xMax() && o.x <= xMax() && y <= o.yMax() && o.y <= yMax();
  }
  // The smallest rectangle holding both.
  Rect Union(const Rect& o) const {
    // An empty rectangle still counts as a point: a default one joined with (5, 5, 1, 1) gives (0,
    // 0, 6, 6).
    const float left = std::min(x, o.x), bottom = std::min(y, o.y);
    return {left, bottom, std::max(xMax(), o.xMax()) - left, std::max(yMax(), o.yMax()) - bottom};
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
