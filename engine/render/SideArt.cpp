/*
 * Splits the areas left and right of the viewport into checker tiles and turns them into coloured
 * patches. Column walks outwards from one viewport edge, EachTile runs it for both sides, and
 * Tiles and Paint differ only in what they do with each tile handed over. Paint picks its two
 * tones once, then appends the trim strips last so that they cover the tiles when drawn in list
 * order.
 */
#include "engine/render/SideArt.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

// One column of tiles from the viewport's edge outwards (step -1: to the left).
template <typename Put>
void Column(int edge, int end, int step, int height, Put put) {
  for (int i = 0;; ++i) {
    const int near = edge + step * i * SideArt::kTile;
    if (step < 0 ? near <= end : near >= end) return;
    // The outermost tile is cut at the output's edge: from edge 100 leftwards to 0, the tiles are
    // 72 and then 28 wide.
    const int far = step < 0 ? std::max(near - SideArt::kTile, end) : std::min(near + SideArt::kTile, end);
    for (int j = 0; j * SideArt::kTile < height; ++j) {
      const int top = j * SideArt::kTile;
      put(SideArt::Tile{std::min(near, far), top, std::abs(far - near), std::min(SideArt::kTile, height - top),
                        (i + j) % 2 == 0});
    }
  }
}

// Both columns of a bar layout, each tile handed to put.
template <typename Put>
void EachTile(int outputWidth, int outputHeight, int viewportLeft, int viewportWidth, Put put) {
  if (outputHeight <= 0) return;
  // The upper bound is held at 0 or more because std::clamp needs its low bound not to exceed its
  // high one; the right edge likewise starts from left, so the columns never overlap.
  const int left = std::clamp(viewportLeft, 0, std::max(outputWidth, 0));
  const int right = std::clamp(viewportLeft + viewportWidth, left, std::max(outputWidth, 0));
  Column(left, 0, -1, outputHeight, put);
  Column(right, outputWidth, 1, outputHeight, put);
}

}  // namespace

std::vector<SideArt::Tile> SideArt::Tiles(int outputWidth, int outputHeight, int viewportLeft, int viewportWidth) {
  std::vector<Tile> tiles;
  EachTile(outputWidth, outputHeight, viewportLeft, viewportWidth, [&](const Tile& t) { tiles.push_back(t); });
  return tiles;
}

Rgba SideArt::Tone(Rgba background, bool light) {
  // Small steps: a checker that is felt more than seen.
  const int percent = light ? 12 : 7;
  // Moves a channel by a share of its distance to 255, so it cannot overflow: 55 at 12 percent
  // gives 55 + 24 = 79.
  auto lift = [percent](std::uint8_t c) { return static_cast<std::uint8_t>(c + (255 - c) * percent / 100); };
  return {lift(background.r), lift(background.g), lift(background.b), 255};
}

Rgba SideArt::WallTone(Rgba wall, bool light) {
  // Well under the room's own wall: the side is the room in shadow, not a second game.
  const int percent = light ? 46 : 38;
  auto dim = [percent](std::uint8_t c) { return static_cast<std::uint8_t>(c * percent / 100); };
  return {dim(wall.r), dim(wall.g), dim(wall.b), 255};
}

void SideArt::Paint(std::vector<Patch>& out, const Colors& colors, int outputWidth, int outputHeight,
                    int viewportLeft, int viewportWidth) {
  out.clear();
  const bool walled = colors.wall.a > 0;
  const Rgba tones[2] = {walled ? WallTone(colors.wall, false) : Tone(colors.background, false),
                         walled ? WallTone(colors.wall, true) : Tone(colors.background, true)};
  EachTile(outputWidth, outputHeight, viewportLeft, viewportWidth,
           [&](const Tile& t) { out.push_back({t.x, t.y, t.w, t.h, tones[t.light ? 1 : 0]}); });
  // No tiles means no bars or no height, so there is nothing to edge.
  if (out.empty() || colors.trim.a == 0) return;
  const Rgba trim{colors.trim.r, colors.trim.g, colors.trim.b, 255};
  const int left = std::clamp(viewportLeft, 0, std::max(outputWidth, 0));
  const int right = std::clamp(viewportLeft + viewportWidth, left, std::max(outputWidth, 0));
  // A bar narrower than the trim gets a strip of its own width: left 6 gives x 0, width 6.
  if (left > 0) out.push_back({std::max(0, left - kTrim), 0, std::min(kTrim, left), outputHeight, trim});
  if (right < outputWidth) out.push_back({right, 0, std::min(kTrim, outputWidth - right), outputHeight, trim});
}

}  // namespace engine
