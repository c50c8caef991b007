#include "engine/render/RadialFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Where the ray from the centre at angle a (turns, clockwise from the top) meets the square's edge.
Vec2 EdgePoint(float turns) {
  const float a = turns * 2 * std::numbers::pi_v<float>;
  const float dx = std::sin(a), dy = std::cos(a);
  const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
  return {std::clamp(0.5f + dx * reach, 0.0f, 1.0f), std::clamp(0.5f + dy * reach, 0.0f, 1.0f)};
}

}  // namespace

RadialFill::Fan RadialFill::Shape() const {
  Fan fan;
  const float sweep = std::clamp(amount, 0.0f, 1.0f);
  if (sweep <= 0) return fan;
  // Clockwise from the top first; the other fills are that one mirrored or turned over.
  static constexpr Vec2 kCorners[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};  // at 1/8, 3/8, 5/8, 7/8 of a turn
  fan.points[fan.count++] = {0.5f, 0.5f};
  fan.points[fan.count++] = {0.5f, 1};
  for (int k = 0; k < 4 && (2.0f * static_cast<float>(k) + 1) / 8 < sweep; ++k) fan.points[fan.count++] = kCorners[k];
  fan.points[fan.count++] = EdgePoint(sweep);
  for (int i = 0; i < fan.count; ++i) {
    Vec2& p = fan.points[i];
    if (!clockwise) p.x = 1 - p.x;
    if (!fromTop) p = {1 - p.x, 1 - p.y};
  }
  return fan;
}

}  // namespace engine
