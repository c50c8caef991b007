// What one frame's drawing amounted to.
#pragma once

#include <cstddef>

namespace engine {

struct RenderStats {
  std::size_t drawables = 0;  // visible sprites and texts
  std::size_t quads = 0;
  std::size_t triangles = 0;  // radial fills
  std::size_t drawCalls = 0;  // batches handed to the backend
  bool drawn = false;  // false when the backend could not draw (minimised)
};

}  // namespace engine
