#include "engine/render/DrawFrame.h"

namespace engine {

void DrawFrame::Clear() {
  vertices.clear();
  opaque.clear();
  batches.clear();
}

void DrawFrame::AddQuad(int texture, const DrawVertex (&corners)[4], bool isOpaque) {
  if (batches.empty() || batches.back().texture != texture) batches.push_back({texture, quadCount(), 0});
  vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
  opaque.push_back(isOpaque ? 1 : 0);
  ++batches.back().quadCount;
}

}  // namespace engine
