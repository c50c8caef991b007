/*
 * Converts float channels to bytes, clamping first so none wraps around: 0.5 becomes 128.
 */
#include "engine/render/Rgba.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rgba Rgba::From(Color c) {
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace engine
