// Pictures of what the world shows now, drawn offscreen on the processor (no display needed).
#pragma once

#include <filesystem>

#include "engine/render/Image.h"

namespace engine {

class TextLayout;
class TextureAtlas;
class World;

// The size of the whole picture when it is wider or taller than the game's screen: the
// screen in its middle and the side art around it, as a window of that size shows them.
struct ScreenshotOutput {
  int width = 0, height = 0;  // 0: the screen's own size
};

class Screenshot {
 public:
  using Output = ScreenshotOutput;

  // The world through its main camera at the given screen size.
  static Image Capture(World& world, const TextureAtlas* art, TextLayout* text, int width, int height,
                       Output output = {});
  // The same, written as a PNG file; false (logged) when it cannot be written.
  static bool Save(World& world, const TextureAtlas* art, TextLayout* text, int width, int height,
                   const std::filesystem::path& path, Output output = {});
};

}  // namespace engine
