// One frame's drawing, ready for a backend: textured quads in draw order, grouped into
// batches that share a texture (one batch is one draw call).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

// A corner of a quad: pixels from the top-left of the screen (y down), texture
// coordinates 0..1 over the whole texture, and the tint.
struct DrawVertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  Rgba color;
};

struct DrawBatch {
  int texture = 0;  // index into DrawFrame::textures
  std::size_t firstQuad = 0;
  std::size_t quadCount = 0;
};

struct DrawTexture {
  const Image* image = nullptr;
  std::uint64_t version = 0;  // changes whenever the image does
};

struct DrawFrame {
  // The texture ids the engine uses.
  static constexpr int kArt = 0;
  static constexpr int kGlyphs = 1;

  int width = 0;
  int height = 0;
  Rgba clear{0, 0, 0, 255};
  // Four corners per quad, in the texture's order: top-left, top-right, bottom-right, bottom-left.
  std::vector<DrawVertex> vertices;
  // Per quad: its texels are all opaque and its tint is plain white, so it needs no blending.
  std::vector<std::uint8_t> opaque;
  std::vector<DrawBatch> batches;
  std::vector<DrawTexture> textures;

  std::size_t quadCount() const { return opaque.size(); }
  void Clear();
  // Appends a quad, opening a new batch when the texture changes.
  void AddQuad(int texture, const DrawVertex (&corners)[4], bool isOpaque);
};

}  // namespace engine
