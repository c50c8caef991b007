// Gives one test the interface texts of a language, loaded as the game loads them, and
// unloads them and puts the language it found back afterwards.
#pragma once

#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/localization/LString.h"

namespace test {

class ScopedLanguage {
 public:
  explicit ScopedLanguage(foundation::LanguageEnum language) : _previous(foundation::Localization::Language()) {
    foundation::Localization::Init(language);
    foundation::LString::Load_ScriptText();
  }
  ~ScopedLanguage() {
    foundation::LocalizedDict::Ins().UnLoad();
    foundation::Localization::SetLanguage(_previous);
  }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  foundation::LanguageEnum _previous;
};

}  // namespace test
