/*
 * Collects shapes in draw order and groups neighbours into batches. Quads and triangles sit in
 * separate arrays, and a batch refers to a run in one of them by first index and count.
 */
#include "engine/render/DrawFrame.h"

namespace engine {

void DrawFrame::Clear() {
  // Only the shapes go; size, colours and textures stay as they were.
  vertices.clear();
  opaque.clear();
  triangles.clear();
  batches.clear();
}

DrawBatch& DrawFrame::BatchFor(int texture, DrawBatch::Kind kind, std::size_t next, bool beyond) {
  // Only the last batch may grow, which preserves draw order: textures 0, 1, 0 make three batches.
  if (batches.empty() || batches.back().texture != texture || batches.back().kind != kind ||
      batches.back().beyond != beyond)
    batches.push_back({texture, next, 0, kind, beyond});
  return batches.back();
}

void DrawFrame::AddQuad(int texture, const DrawVertex (&corners)[4], bool isOpaque, bool beyond) {
  // This must come before the append: with three quads stored, quadCount() is 3, the index the new
  // quad will get.
  DrawBatch& batch = BatchFor(texture, DrawBatch::Kind::Quads, quadCount(), beyond);
  vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
  opaque.push_back(isOpaque ? 1 : 0);
  ++batch.count;
}

void DrawFrame::AddTriangle(int texture, const DrawVertex (&corners)[3], bool beyond) {
  DrawBatch& batch = BatchFor(texture, DrawBatch::Kind::Triangles, triangleCount(), beyond);
  triangles.insert(triangles.end(), std::begin(corners), std::end(corners));
  ++batch.count;
}

}  // namespace engine
