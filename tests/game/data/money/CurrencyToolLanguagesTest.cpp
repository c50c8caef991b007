// The number culture of every language and how amounts read in it.
#include <gtest/gtest.h>

#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/data/money/CurrencyTool.h"

namespace game {
namespace {

using foundation::LanguageEnum;
using foundation::Localization;

struct LanguageCase {
  LanguageEnum language;
  const char* culture;
  // 1234.5 is 1.2345 thousand and rounds to 1.2, so its decimal stays. The test also reads the
  // character at index 1 as the language's decimal mark, so this text needs exactly one digit
  // before the mark.
  const char* trimmed;  // 1234.5 with the zero decimal trimmed
  const char* fixed;    // 10000 with its one decimal always shown
};

class CurrencyToolLanguagesTest : public testing::TestWithParam<LanguageCase> {
 protected:
  // The language is shared by the whole process, so it goes back after each case; otherwise the
  // last language would decide the decimal mark in the tests that run next.
  void TearDown() override { Localization::SetLanguage(LanguageEnum::unkonwn); }
};

TEST_P(CurrencyToolLanguagesTest, AmountsUseTheDecimalMarkOfTheLanguage) {
  const LanguageCase& c = GetParam();
  Localization::SetLanguage(c.language);
  EXPECT_EQ(Localization::Culture().Name(), c.culture);
  EXPECT_EQ(CurrencyTool::CurrencyFormat(1234.5, "F1", true), c.trimmed);
  EXPECT_EQ(CurrencyTool::CurrencyFormat(10000, "F1", false), c.fixed);
  // 12.0K has a zero decimal, which goes together with its mark. The text is the same for every
  // language, so trimming has to find a comma as well as a point.
  EXPECT_EQ(CurrencyTool::CurrencyFormat(12000, "F1", true), "12K");
  // A number placed into a text reads the same way.
  EXPECT_EQ(foundation::LocalizedUtil::ArgumentText(1.5), std::string("1") + c.trimmed[1] + "5");
}

// The last argument names each case after its language. gtest needs those names to be unique,
// which the culture could not give: two of the languages share en-US.
INSTANTIATE_TEST_SUITE_P(
    EveryLanguage, CurrencyToolLanguagesTest,
    testing::Values(LanguageCase{LanguageEnum::unkonwn, "en-US", "1.2K", "10.0K"},
                    LanguageCase{LanguageEnum::zh, "zh-CN", "1.2K", "10.0K"},
                    LanguageCase{LanguageEnum::zht, "zh-TW", "1.2K", "10.0K"},
                    LanguageCase{LanguageEnum::en, "en-US", "1.2K", "10.0K"},
                    LanguageCase{LanguageEnum::fr, "fr-FR", "1,2K", "10,0K"},
                    LanguageCase{LanguageEnum::vi, "vi-VN", "1,2K", "10,0K"},
                    LanguageCase{LanguageEnum::jp, "ja-JP", "1.2K", "10.0K"},
                    LanguageCase{LanguageEnum::kr, "ko-KR", "1.2K", "10.0K"},
                    LanguageCase{LanguageEnum::de, "de-DE", "1,2K", "10,0K"},
                    LanguageCase{LanguageEnum::ru, "ru-RU", "1,2K", "10,0K"},
                    LanguageCase{LanguageEnum::pt, "pt-PT", "1,2K", "10,0K"},
                    LanguageCase{LanguageEnum::es, "es-ES", "1,2K", "10,0K"},
                    LanguageCase{LanguageEnum::it, "it-IT", "1,2K", "10,0K"},
                    LanguageCase{LanguageEnum::nl, "nl-NL", "1,2K", "10,0K"},
                    LanguageCase{LanguageEnum::th, "th-TH", "1.2K", "10.0K"}),
    [](const testing::TestParamInfo<LanguageCase>& param) { return foundation::ToString(param.param.language); });

}  // namespace
}  // namespace game
