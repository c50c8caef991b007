// The calm pattern on the bars either side of the game when the window is wider than the
// game's portrait viewport (television mode): a checker in two quiet tones of the wall of
// the restaurant in view (darkened, so the game stays the brightest thing on the screen),
// edged along the game with the room's trim, so the sides read as the room's own wall
// around it. Without a wall colour the checker is the game's background lifted a little.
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
  // One plain rectangle of the bars, in output pixels from the top-left.
  struct Patch {
    int x = 0, y = 0, w = 0, h = 0;
    Rgba color;
  };
  // What the bars are painted from: the frame's clear colour and the wall and trim of what
  // is in view (alpha 0: none).
  struct Colors {
    Rgba background;
    Rgba wall{0, 0, 0, 0};
    Rgba trim{0, 0, 0, 0};
  };
  static constexpr int kTile = 72;
  static constexpr int kTrim = 10;  // the trim's width along each edge of the game

  // Tiles covering the columns of the output left and right of the viewport (none when the
  // viewport fills the width), cut at its edges, in output pixels from the top-left. The
  // checker is counted from the viewport's edges, so both sides mirror each other.
  static std::vector<Tile> Tiles(int outputWidth, int outputHeight, int viewportLeft, int viewportWidth);
  // One of the two tones: the background moved a small step towards white, keeping its hue.
  static Rgba Tone(Rgba background, bool light);
  // One of the two tones on a wall: the wall darkened, keeping its hue.
  static Rgba WallTone(Rgba wall, bool light);
  // The whole of the bars, tiles first and the trim over them, into out (cleared first;
  // its room is reused from frame to frame).
  static void Paint(std::vector<Patch>& out, const Colors& colors, int outputWidth, int outputHeight, int viewportLeft,
                    int viewportWidth);
};

}  // namespace engine
