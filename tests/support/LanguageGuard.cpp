// Gives every test of a program above the engine the language it started with back when it
// ends, so a test that picks a language needs no clean-up of its own.
#include <gtest/gtest.h>

#include "foundation/localization/Localization.h"

namespace {

class LanguageGuard final : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override { _language = foundation::Localization::Language(); }
  void OnTestEnd(const testing::TestInfo&) override {
    if (foundation::Localization::Language() != _language) foundation::Localization::SetLanguage(_language);
  }

 private:
  foundation::LanguageEnum _language = foundation::LanguageEnum::unkonwn;
};

const bool installed = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new LanguageGuard);
  return true;
}();

}  // namespace
