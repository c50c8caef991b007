// What the drawing needs from a font system: glyphs placed for a text, from one glyph atlas.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

struct PlacedGlyph {
  // Pixels relative to the text's anchor (its alignment point on the middle of the
  // line box, see TextRenderer), y down.
  float x = 0, y = 0, width = 0, height = 0;
  AtlasRegion region;  // in the glyph image
  bool colored = false;  // a colour glyph (emoji): the tint changes only its alpha
};

class TextLayout {
 public:
  virtual ~TextLayout() = default;
  // Called once before a frame's texts are laid out.
  virtual void BeginFrame() {}
  virtual void Layout(std::string_view text, int pixelSize, bool bold, TextAlignment alignment,
                      std::vector<PlacedGlyph>& out) = 0;
  virtual const Image& image() const = 0;
  virtual std::uint64_t version() const = 0;
  // Glyphs were left out since the last BeginFrame for want of room; the next one makes
  // room again.
  virtual bool overflowed() const { return false; }
};

}  // namespace engine
