// A pixel as bytes R, G, B, A in memory order, straight (not premultiplied) alpha.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba&) const = default;
  static Rgba From(Color c);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace engine
