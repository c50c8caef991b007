// Keeps the glyph cache's font order on the chosen language (Japanese, Korean and both Chinese
// scripts draw the same characters with different shapes): applies the language now and
// again whenever the localization switches it.
#pragma once

#include "engine/event/Subscription.h"

namespace engine {
class GlyphCache;
}

namespace app {

class TextLanguage {
 public:
  explicit TextLanguage(engine::GlyphCache& glyphs);

 private:
  engine::Subscription _changed;
};

}  // namespace app
