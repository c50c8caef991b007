// Text drawing with SDL_ttf: characters found along the font chain, rendered once per
// size into one glyph atlas and laid out from there.
//
// Each character is taken from the first face of the chain that has it; marks that sit on
// the previous letter (Thai vowels and tones) have no advance and overlap it as the font
// places them, except that a tone mark after an upper vowel is lifted above it (the fonts
// put both at one height). When the atlas fills up it starts over with the next frame, twice
// as large each time up to its largest size (a television's text takes more than a phone's);
// the renderer builds the frame that filled it once more, so no frame it draws lacks a letter.
// The figures and the signs of numbers ("0123456789.,:+-%") are rendered together, at a
// size the first time one of them is needed there, so a changing number needs no new glyph.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/FontChain.h"
#include "engine/render/TextLayout.h"

namespace engine {

class GlyphCache final : public TextLayout {
 public:
  static constexpr int kLargestAtlas = 4096;

  // Regular and bold chains; the defaults when empty. The atlas starts at atlasSize and
  // grows up to largestAtlas.
  explicit GlyphCache(std::vector<FontFace> regular = {}, std::vector<FontFace> bold = {}, int atlasSize = 1024,
                      int largestAtlas = kLargestAtlas);
  ~GlyphCache() override;
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  // Whether any font could be opened (without one no text is drawn).
  bool ready() const;
  // Puts the language's Chinese, Japanese or Korean face first ("zh", "zht", "jp", "kr").
  void SetLanguage(std::string_view language);
  // The language last set ("zh" until then).
  const std::string& language() const;

  void BeginFrame() override;
  void Layout(std::string_view text, int pixelSize, bool bold, TextAlignment alignment,
              std::vector<PlacedGlyph>& out) override;
  const Image& image() const override;
  std::uint64_t version() const override;
  bool leftOut() const override;

  // The width and height in pixels the text takes at that size.
  Vec2 Measure(std::string_view text, int pixelSize, bool bold = false);
  // Characters no face had (drawn as nothing), and glyphs rendered so far.
  std::size_t missingCount() const;
  std::size_t renderedCount() const;
  // The characters no face had, each once, in code order.
  std::u32string missingCharacters() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
