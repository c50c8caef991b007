/*
 * Takes a picture by changing the global Screen size for a moment: a temporary RenderSystem builds
 * one frame at that size into a software renderer, then the saved sizes are put back. Code reading
 * Screen during the capture sees the picture's size.
 */
#include "engine/render/Screenshot.h"

#include <algorithm>

#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

Image Screenshot::Capture(World& world, const TextureAtlas* art, TextLayout* text, int width, int height,
                         Output output) {
  const int savedWidth = Screen::width(), savedHeight = Screen::height();
  const int savedOutputWidth = Screen::outputWidth(), savedOutputHeight = Screen::outputHeight();
  Screen::SetSize(width, height);
  // An output smaller than the screen, or left at 0, falls back to the screen's size.
  const int outWidth = std::max(width, output.width), outHeight = std::max(height, output.height);
  Screen::SetOutput(outWidth, outHeight);
  SoftwareRenderer renderer(outWidth, outHeight);
  // Centres the screen in the larger picture: 540 within 1920 starts at (1920 - 540) / 2 = 690.
  if (outWidth != width || outHeight != height)
    renderer.SetViewport((outWidth - width) / 2, (outHeight - height) / 2, width, height);
  {
    RenderSystem system(world, renderer);
    system.SetArt(art);
    system.SetTextLayout(text);
    system.DrawNow();  // a frame that found the glyph atlas full is built again inside
  }
  Screen::SetSize(savedWidth, savedHeight);
  Screen::SetOutput(savedOutputWidth, savedOutputHeight);
  return renderer.image();
}

bool Screenshot::Save(World& world, const TextureAtlas* art, TextLayout* text, int width, int height,
                      const std::filesystem::path& path, Output output) {
  return PngFile::Write(Capture(world, art, text, width, height, output), path);
}

}  // namespace engine
