// Pictures of colour emoji from Debian's emoji font, for art that reads better as emoji.
#pragma once

#include "engine/render/Image.h"

namespace engine {

class EmojiPainter {
 public:
  // The emoji's picture, cropped to its ink and scaled to height pixels; empty when the
  // font is missing or has no such emoji.
  static Image Render(char32_t emoji, int height);
  static bool available();
};

}  // namespace engine
