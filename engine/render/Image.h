// A picture in memory: rows of 8-bit RGBA pixels, top row first.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Rgba.h"

namespace engine {

class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba fill = {});

  int width() const { return _width; }
  int height() const { return _height; }
  bool empty() const { return _width == 0 || _height == 0; }

  Rgba& at(int x, int y) { return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)]; }
  const Rgba& at(int x, int y) const {
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
  }
  Rgba* row(int y) { return &_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width)]; }
  const Rgba* row(int y) const { return &_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width)]; }
  const std::vector<Rgba>& pixels() const { return _pixels; }

  void Fill(Rgba colour);
  // Copies src with its top-left corner at (x, y), clipped to this image.
  void Blit(const Image& src, int x, int y);
  // A smaller copy, each pixel the alpha-weighted average of the pixels it covers.
  Image Shrunk(int width, int height) const;
  // Whether every pixel of the rectangle has full alpha.
  bool IsOpaque(int x, int y, int width, int height) const;

 private:
  int _width = 0;
  int _height = 0;
  std::vector<Rgba> _pixels;
};

}  // namespace engine
