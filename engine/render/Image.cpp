/*
 * Implements the pixel operations of Image on its single row-by-row array: filling, clipped
 * copying, shrinking and an opacity test.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The pixel count uses the clamped members, which works because _width and _height are declared
// before _pixels.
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

Image Image::Shrunk(int width, int height) const {
  const Image& src = *this;
  Image out(width, height);
  const float sx = static_cast<float>(src.width()) / static_cast<float>(width);
  const float sy = static_cast<float>(src.height()) / static_cast<float>(height);
  for (int y = 0; y < height; ++y) {
    const int y0 = static_cast<int>(static_cast<float>(y) * sy);
    // Each output row covers at least one source row, even where rounding leaves an empty span.
    // Shrinking 10 to 4 gives a step of 2.5 and the spans 0-2, 2-5, 5-7 and 7-10.
    const int y1 = std::max(y0 + 1, std::min(src.height(), static_cast<int>(static_cast<float>(y + 1) * sy)));
    for (int x = 0; x < width; ++x) {
      const int x0 = static_cast<int>(static_cast<float>(x) * sx);
      const int x1 = std::max(x0 + 1, std::min(src.width(), static_cast<int>(static_cast<float>(x + 1) * sx)));
      unsigned r = 0, g = 0, b = 0, a = 0, n = 0;
      for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
          const Rgba p = src.at(xx, yy);
          r += p.r * p.a;  // weighted by alpha so transparent edges do not darken
          g += p.g * p.a;
          b += p.b * p.a;
          a += p.a;
          ++n;
        }
      // Fully transparent blocks keep the default pixel, which also avoids dividing by zero. An
      // opaque 200 beside a transparent pixel gives colour 200 with alpha 127.
      if (a > 0)
        out.at(x, y) = {static_cast<std::uint8_t>(r / a), static_cast<std::uint8_t>(g / a),
                        static_cast<std::uint8_t>(b / a), static_cast<std::uint8_t>(a / n)};
    }
  }
  return out;
}

// The rectangle must lie inside the image, as at() does not check; an empty one counts as opaque.
bool Image::IsOpaque(int x, int y, int width, int height) const {
  for (int yy = y; yy < y + height; ++yy)
    for (int xx = x; xx < x + width; ++xx)
      if (at(xx, yy).a != 255) return false;
  return true;
}

}  // namespace engine
