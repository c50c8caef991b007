// The calm pattern on the bars either side of the game when the window is wider than the
// game's portrait viewport (television mode): a checker in two quiet tones lifted a little
// from the game's own background colour, so the sides read as a wall around the game rather
// than as empty black, and the game stays the brightest thing on the screen.
#pragma once

#include <vector>

#include "engine/render/Rgba.h"

namespace engine {

class SideArt {
 public:
  struct Tile {
    int x = 0, y = 0, w = 0, h = 0;
    bool light = false;  // the lighter of the two tones
  };
  static constexpr int kTile = 72;

  // Tiles covering the columns of the output left and right of the viewport (none when the
  // viewport fills the width), cut at its edges, in output pixels from the top-left. The
  // checker is counted from the viewport's edges, so both sides mirror each other.
  static std::vector<Tile> Tiles(int outputWidth, int outputHeight, int viewportLeft, int viewportWidth);
  // One of the two tones: the background moved a small step towards white, keeping its hue.
  static Rgba Tone(Rgba background, bool light);
};

}  // namespace engine
