// Pictures of what the world shows now, drawn offscreen on the processor (no display needed).
#pragma once

#include <filesystem>

#include "engine/render/Image.h"

namespace engine {

class TextLayout;
class TextureAtlas;
class World;

class Screenshot {
 public:
  // The world through its main camera at the given screen size.
  static Image Capture(World& world, const TextureAtlas* art, TextLayout* text, int width, int height);
  // The same, written as a PNG file; false (logged) when it cannot be written.
  static bool Save(World& world, const TextureAtlas* art, TextLayout* text, int width, int height,
                   const std::filesystem::path& path);
};

}  // namespace engine
