/*
 * Draws a single glyph with SDL_ttf and turns it into an Image. The font is opened on first use
 * and shared by both methods. Render copies the glyph's pixels out of SDL's surface, crops them to
 * the visible part and shrinks the result if it is too tall; a failure on the way gives an empty
 * Image.
 */
#include "engine/art/EmojiPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FontChain.h"

namespace engine {
namespace {

TTF_Font* EmojiFont() {
  // Runs once, so a failure is remembered as null and not tried again. The first emoji face found
  // decides, even if opening it fails.
  static TTF_Font* font = [] () -> TTF_Font* {
    if (TTF_Init() != 0) return nullptr;
    for (const FontFace& f : FontChain::Existing(FontChain::Default()))
      if (f.emoji) return TTF_OpenFontIndex(f.path.c_str(), 109, f.index);
    return nullptr;
  }();
  return font;
}

}  // namespace

bool EmojiPainter::available() { return EmojiFont() != nullptr; }

Image EmojiPainter::Render(char32_t emoji, int height) {
  TTF_Font* font = EmojiFont();
  if (!font || height <= 0 || !TTF_GlyphIsProvided32(font, static_cast<Uint32>(emoji))) return {};
  SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(emoji), SDL_Color{255, 255, 255, 255});
  if (!surface) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return {};
  Image full(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied one at a time because pitch, the byte length of a surface row, may include
    // padding.
    const auto* row = static_cast<const Rgba*>(static_cast<const void*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch));
    std::copy(row, row + rgba->w, full.row(y));
  }
  SDL_FreeSurface(rgba);
  // The bounds start inside out, so x1 is still -1 if no pixel has alpha above 8.
  int x0 = full.width(), y0 = full.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < full.height(); ++y)
    for (int x = 0; x < full.width(); ++x)
      if (full.at(x, y).a > 8) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  Image ink(x1 - x0 + 1, y1 - y0 + 1);
  for (int y = y0; y <= y1; ++y) std::copy(full.row(y) + x0, full.row(y) + x1 + 1, ink.row(y - y0));
  // Ink of 100 x 80 at height 40 gives scale 0.5 and a 50 x 40 picture. Ink no taller than height
  // keeps its own size.
  const float scale = static_cast<float>(height) / static_cast<float>(ink.height());
  if (scale >= 1) return ink;
  return ink.Shrunk(std::max(1, static_cast<int>(std::lround(static_cast<float>(ink.width()) * scale))), height);
}

}  // namespace engine
