// The font files that text is drawn from, in the order they are asked for a character.
//
// The default chain covers the game's fourteen languages from Debian's font packages:
// Noto Sans (Latin with Vietnamese, Cyrillic), Noto Sans Thai, Noto Sans CJK (the face
// for the current language's Chinese, Japanese or Korean first), Noto Color Emoji, and
// DejaVu Sans for whatever is left. Missing files are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FontFace {
  std::string path;
  int index = 0;  // the face within a collection file
  bool emoji = false;  // a colour bitmap font, scaled to the text
};

class FontChain {
 public:
  // The default chain for a language folder name ("zh", "zht", "jp", "kr", "en", ...).
  static std::vector<FontFace> Default(std::string_view language = "zh", bool bold = false);
  // Only the faces whose files exist.
  static std::vector<FontFace> Existing(const std::vector<FontFace>& faces);
};

}  // namespace engine
