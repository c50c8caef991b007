// The game's screen: the size in pixels of the area the world is drawn into.
//
// Screen coordinates are pixels from the bottom-left corner, y growing upwards (as world
// y does). On a desktop the area is the letterboxed part of the window; headless it is
// the default portrait size unless a test or the program sets another.
#pragma once

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  // The width of the world across the screen, in world units.
  static constexpr float kWorldWidth = 10.8f;

  static int width();
  static int height();
  static void SetSize(int width, int height);
  // The whole surface the screen sits in the middle of (a window wider than the game's
  // portrait viewport): never smaller than the screen, which it is unless set.
  static int outputWidth();
  static int outputHeight();
  static void SetOutput(int width, int height);
  // Back to 540 x 960, with no surface around it.
  static void Reset();
};

}  // namespace engine
