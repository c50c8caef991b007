// One frame's drawing, ready for a backend: textured quads and triangles in draw order,
// grouped into batches that share a texture and a kind of shape (one batch is one draw call).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

// A corner of a quad or triangle: pixels from the top-left of the screen (y down), texture
// coordinates 0..1 over the whole texture, and the tint.
struct DrawVertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  Rgba color;
};

struct DrawBatch {
  enum class Kind : std::uint8_t { Quads, Triangles };
  int texture = 0;  // index into DrawFrame::textures
  std::size_t first = 0;  // the first quad or triangle of the batch
  std::size_t count = 0;
  Kind kind = Kind::Quads;
  // Its shapes may lie past the viewport's edges (the same pixels, counted from the
  // viewport's corner): a backend draws them over its whole output, uncut.
  bool beyond = false;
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
  // The bars beside a viewport narrower than the output (SideArt): the wall of what is in
  // view and its trim; unset (alpha 0), the bars follow the clear colour.
  Rgba sideWall{0, 0, 0, 0};
  Rgba sideTrim{0, 0, 0, 0};
  // Four corners per quad, in the texture's order: top-left, top-right, bottom-right, bottom-left.
  // Quads are parallelograms (sprites and glyphs under any rotation and scale).
  std::vector<DrawVertex> vertices;
  // Per quad: its texels are all opaque and its tint is plain white, so it needs no blending.
  std::vector<std::uint8_t> opaque;
  // Three corners per triangle, in any winding; each is tinted by its first corner's colour
  // and texture coordinates run linearly across it (radial fills, shapes cut from quads).
  std::vector<DrawVertex> triangles;
  std::vector<DrawBatch> batches;
  std::vector<DrawTexture> textures;

  std::size_t quadCount() const { return opaque.size(); }
  std::size_t triangleCount() const { return triangles.size() / 3; }
  void Clear();
  // Appends a quad, opening a new batch when the texture or the kind of shape changes.
  void AddQuad(int texture, const DrawVertex (&corners)[4], bool isOpaque, bool beyond = false);
  // Appends a triangle, the same way.
  void AddTriangle(int texture, const DrawVertex (&corners)[3], bool beyond = false);

 private:
  DrawBatch& BatchFor(int texture, DrawBatch::Kind kind, std::size_t next, bool beyond);
};

}  // namespace engine
