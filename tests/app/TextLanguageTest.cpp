/*
 * Checks that the glyph cache is told the game's language, both the one already set and each later
 * change.
 */
#include "app/TextLanguage.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/render/GlyphCache.h"
#include "foundation/localization/Localization.h"

namespace {

using foundation::LanguageEnum;
using foundation::Localization;

TEST(TextLanguageTest, TheChosenLanguageAndEverySwitchReachTheGlyphCache) {
  // Set before the TextLanguage exists, so its constructor has to pass on the current language
  // without waiting for a switch.
  Localization::SetLanguage(LanguageEnum::jp);
  engine::GlyphCache glyphs;
  app::TextLanguage language(glyphs);
  EXPECT_EQ(glyphs.language(), "jp");
  const std::pair<LanguageEnum, const char*> switches[] = {{LanguageEnum::zht, "zht"}, {LanguageEnum::kr, "kr"}, {LanguageEnum::zh, "zh"}};
  for (const auto& [chosen, name] : switches) {
    Localization::SetLanguage(chosen);  // as the settings' language switch does
    EXPECT_EQ(glyphs.language(), name);
  }
}

}  // namespace
