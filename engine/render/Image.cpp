#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rgba Rgba::From(Color c) {
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Image::Image(int width, int height, Rgba fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), fill) {}

void Image::Fill(Rgba colour) { std::fill(_pixels.begin(), _pixels.end(), colour); }

void Image::Blit(const Image& src, int x, int y) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(_width, x + src._width), y1 = std::min(_height, y + src._height);
  for (int yy = y0; yy < y1; ++yy) std::copy(src.row(yy - y) + (x0 - x), src.row(yy - y) + (x1 - x), row(yy) + x0);
}

bool Image::IsOpaque(int x, int y, int width, int height) const {
  for (int yy = y; yy < y + height; ++yy)
    for (int xx = x; xx < x + width; ++xx)
      if (at(xx, yy).a != 255) return false;
  return true;
}

}  // namespace engine
