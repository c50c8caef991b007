// Where the restaurant list and the parts of its entries go, in canvas units: the portrait
// list at the side of the game, or the television's list on the bar left of the game,
// drawn at sizes that read from a sofa (a name of 34 and a rate of 29 pixels at 1080 rows).
#pragma once

#include "engine/math/Vec2.h"

namespace ui {

struct ListLayout {
  // A part of an entry: anchored on the entry at anchor, its middle at at, this size.
  struct Part {
    engine::Vec2 anchor, at, size;
  };
  engine::Vec2 listAnchor, listAt, listSize;  // the list on the safe area
  engine::Vec2 entry;                         // an entry's size
  float gap = 0;                              // between entries
  Part flag, rate, lock, name;
  float rateSize = 0, nameSize = 0;  // font sizes
  float smallestShare = 0.55f;       // best fit goes down to this share of a font size
  float smallest = 0;                // or, when set, to this size (canvas units)
  bool names = true;                 // an entry shows its restaurant's name
  bool twoLineNames = false;         // a long name takes a second line before it shrinks
  bool leftAligned = false;          // the name and the rate start at their box's left edge
  bool boldNames = false;
  bool beyondViewport = false;       // on the bar left of the game (BesideViewport places it)

  static ListLayout Portrait();
  // Made for the bar of a 1920 x 1080 window, 656 pixels (1165 units) beside the 608-pixel
  // game; the list keeps above the video button, the last stop of the remote's ring.
  static ListLayout Television();
};

}  // namespace ui
