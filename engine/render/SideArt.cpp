#include "engine/render/SideArt.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

// One column of tiles from the viewport's edge outwards (step -1: to the left).
void Column(std::vector<SideArt::Tile>& tiles, int edge, int end, int step, int height) {
  for (int i = 0;; ++i) {
    const int near = edge + step * i * SideArt::kTile;
    if (step < 0 ? near <= end : near >= end) return;
    const int far = step < 0 ? std::max(near - SideArt::kTile, end) : std::min(near + SideArt::kTile, end);
    for (int j = 0; j * SideArt::kTile < height; ++j) {
      const int top = j * SideArt::kTile;
      tiles.push_back({std::min(near, far), top, std::abs(far - near), std::min(SideArt::kTile, height - top),
                       (i + j) % 2 == 0});
    }
  }
}

}  // namespace

std::vector<SideArt::Tile> SideArt::Tiles(int outputWidth, int outputHeight, int viewportLeft, int viewportWidth) {
  std::vector<Tile> tiles;
  if (outputHeight <= 0) return tiles;
  const int left = std::clamp(viewportLeft, 0, std::max(outputWidth, 0));
  const int right = std::clamp(viewportLeft + viewportWidth, left, std::max(outputWidth, 0));
  Column(tiles, left, 0, -1, outputHeight);
  Column(tiles, right, outputWidth, 1, outputHeight);
  return tiles;
}

Rgba SideArt::Tone(Rgba background, bool light) {
  // Small steps: a checker that is felt more than seen.
  const int percent = light ? 12 : 7;
  auto lift = [percent](std::uint8_t c) { return static_cast<std::uint8_t>(c + (255 - c) * percent / 100); };
  return {lift(background.r), lift(background.g), lift(background.b), 255};
}

}  // namespace engine
