/*
 * Hands the localization's language to the glyph cache, at construction if one is set and then
 * from a change callback.
 */
#include "app/TextLanguage.h"

#include "engine/render/GlyphCache.h"
#include "foundation/localization/Localization.h"

namespace app {

TextLanguage::TextLanguage(engine::GlyphCache& glyphs) {
  using foundation::Localization;
  if (Localization::Language() != foundation::LanguageEnum::unkonwn) glyphs.SetLanguage(foundation::ToString(Localization::Language()));
  // The callback keeps a reference, so glyphs must outlive the subscription.
  _changed = Localization::OnLanguageChanged().Subscribe([&glyphs](foundation::LanguageEnum, foundation::LanguageEnum now) {
    glyphs.SetLanguage(foundation::ToString(now));
  });
}

}  // namespace app
