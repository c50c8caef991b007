#include "engine/render/Screenshot.h"

#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

Image Screenshot::Capture(World& world, const TextureAtlas* art, TextLayout* text, int width, int height) {
  const int savedWidth = Screen::width(), savedHeight = Screen::height();
  Screen::SetSize(width, height);
  SoftwareRenderer renderer(width, height);
  {
    RenderSystem system(world, renderer);
    system.SetArt(art);
    system.SetTextLayout(text);
    system.DrawNow();
  }
  Screen::SetSize(savedWidth, savedHeight);
  return renderer.image();
}

bool Screenshot::Save(World& world, const TextureAtlas* art, TextLayout* text, int width, int height,
                      const std::filesystem::path& path) {
  return PngFile::Write(Capture(world, art, text, width, height), path);
}

}  // namespace engine
