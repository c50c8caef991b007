// Television mode's dialogs read from a sofa: the dialog stacks, the plate game and the
// tutorial span the whole 1920 x 1080 window instead of the game's column, their units drawn
// about 1.3 times as large (the window's height holds 1350 of them, fewer when a taller
// dialog needs them) above the banner ad's band, their backdrops dimming the bars beside the
// game as well; the tutorial's card is drawn wider.
#pragma once

namespace engine {
class World;
}

namespace ui {

class TVDialogs {
 public:
  // Canvas units the window's height holds at least (0.8 pixels a unit at 1080 pixels high).
  static constexpr float kLeastHeight = 1350;
  // Units the tutorial's card grows in width (900 to 1400, 1120 pixels of the window's 1920).
  static constexpr float kTutorialCardWider = 500;

  // Makes the world's dialog canvases span the window (call after the scene's interface is built).
  static void Span(engine::World& world);
};

}  // namespace ui
