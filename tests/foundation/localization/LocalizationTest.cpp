/*
 * Checks how the current language is set and what follows from it: the culture, the asset folder
 * and the change notification. The other half covers finding the device language, where a language
 * file comes before the environment and an accepted option replaces the environment. These
 * settings and the environment variables belong to the whole process, so the fixture clears them
 * around each test.
 */
#include "foundation/localization/Localization.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/json/NumberText.h"
#include "support/TempAssets.h"

namespace foundation {
namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The variables of the machine running the tests would otherwise decide the results of the
    // device language tests.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
  }
  void TearDown() override {
    Localization::SetLanguage(LanguageEnum::unkonwn);
    // An option left in place would keep overriding the environment in later tests.
    Localization::ClearLanguageOption();
  }
  testsupport::TempAssets assets;
};

TEST_F(LocalizationTest, SettingTheLanguageLogsSwitchesCultureAndNotifies) {
  std::vector<std::pair<LanguageEnum, LanguageEnum>> changes;
  // The handler writes to the vector above by reference, so the vector is declared first and
  // outlives the subscription.
  const auto subscription =
      Localization::OnLanguageChanged().Subscribe([&](LanguageEnum from, LanguageEnum to) { changes.emplace_back(from, to); });
  engine::LogCapture log;
  Localization::Init(LanguageEnum::vi);
  EXPECT_TRUE(log.Contains("设置语言:vi"));
  EXPECT_EQ(Localization::Language(), LanguageEnum::vi);
  EXPECT_EQ(Localization::Culture().Name(), "vi-VN");
  // NumberText writes a point whatever the language; the culture then replaces it, so 1.5 becomes
  // 1,5 for vi.
  EXPECT_EQ(Localization::Culture().Localize(NumberText::DoubleToText(1.5)), "1,5");
  Localization::SetLanguage(LanguageEnum::zh);
  EXPECT_EQ(Localization::Culture().Localize("1.5"), "1.5");
  // Each pair holds the old language and then the new one, so the second change must start from
  // vi.
  EXPECT_EQ(changes, (std::vector<std::pair<LanguageEnum, LanguageEnum>>{
                         {LanguageEnum::unkonwn, LanguageEnum::vi}, {LanguageEnum::vi, LanguageEnum::zh}}));
}

TEST_F(LocalizationTest, EveryLanguageHasItsDecimalMarkAndFolder) {
  const std::vector<LanguageEnum> commaLanguages = {LanguageEnum::fr, LanguageEnum::vi, LanguageEnum::de, LanguageEnum::ru,
                                                    LanguageEnum::pt, LanguageEnum::es, LanguageEnum::it, LanguageEnum::nl};
  for (const LanguageEnum language : kAllLanguages) {
    Localization::SetLanguage(language);
    const bool comma = std::find(commaLanguages.begin(), commaLanguages.end(), language) != commaLanguages.end();
    EXPECT_EQ(Localization::Culture().DecimalMark(), comma ? ',' : '.') << ToString(language);
    // The unset language has no folder and leaves the path as it is, while de turns OrvoText into
    // de/OrvoText.
    const std::string folder = language == LanguageEnum::unkonwn ? "" : ToString(language) + "/";
    EXPECT_EQ(Localization::ConvertAssetPath("OrvoText"), folder + "OrvoText");
  }
  Localization::SetLanguage(LanguageEnum::unkonwn);
  EXPECT_EQ(Localization::Culture().Name(), "en-US");
}

// Region or script decides between the two Chinese entries: TW, HK and Hant give zht, while CN, SG
// and a bare zh give zh. For the other languages the region doesn't matter, so nl_BE is still nl.
// Encoding and modifier suffixes are ignored, and unsupported locales give unkonwn.
TEST_F(LocalizationTest, MapsLocaleNamesToLanguages) {
  const std::vector<std::pair<const char*, LanguageEnum>> cases = {
      {"zh_CN.UTF-8", LanguageEnum::zh}, {"zh", LanguageEnum::zh},         {"zh_SG", LanguageEnum::zh},
      {"zh_TW.UTF-8", LanguageEnum::zht}, {"zh_HK", LanguageEnum::zht},     {"zh-Hant", LanguageEnum::zht},
      {"en_US.UTF-8", LanguageEnum::en}, {"en_GB", LanguageEnum::en},       {"fr_FR", LanguageEnum::fr},
      {"de_DE@euro", LanguageEnum::de},  {"nl_BE", LanguageEnum::nl},       {"it_IT", LanguageEnum::it},
      {"ja_JP.UTF-8", LanguageEnum::jp}, {"ko_KR", LanguageEnum::kr},       {"pt_BR", LanguageEnum::pt},
      {"ru_RU", LanguageEnum::ru},       {"es_ES", LanguageEnum::es},       {"th_TH", LanguageEnum::th},
      {"vi_VN", LanguageEnum::vi},       {"pl_PL.UTF-8", LanguageEnum::unkonwn}, {"C", LanguageEnum::unkonwn},
      {"POSIX", LanguageEnum::unkonwn},  {"", LanguageEnum::unkonwn},
  };
  for (const auto& [locale, expected] : cases) EXPECT_EQ(Localization::FromLocaleName(locale), expected) << locale;
}

// LC_ALL comes before LC_MESSAGES, which comes before LANG. Variables set earlier stay set, so
// each step shows the new one overriding a value that is still there.
TEST_F(LocalizationTest, DeviceLanguageFollowsTheEnvironmentInItsOrder) {
  EXPECT_EQ(Localization::SystemLang(), LanguageEnum::unkonwn);
  setenv("LANG", "pl_PL.UTF-8", 1);
  EXPECT_EQ(Localization::SystemLang(), LanguageEnum::unkonwn);
  setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(Localization::SystemLang(), LanguageEnum::de);
  setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
  EXPECT_EQ(Localization::SystemLang(), LanguageEnum::jp);
  setenv("LC_ALL", "", 1);  // set but empty counts as unset
  EXPECT_EQ(Localization::SystemLang(), LanguageEnum::jp);
  setenv("LC_ALL", "zh_TW.UTF-8", 1);
  EXPECT_EQ(Localization::SystemLang(), LanguageEnum::zht);
}

TEST_F(LocalizationTest, TheLanguageOptionReplacesTheEnvironment) {
  setenv("LANG", "de_DE.UTF-8", 1);
  engine::LogCapture log;
  // A refused option is logged and changes nothing, so LANG still decides.
  EXPECT_FALSE(Localization::SetLanguageOption("klingon"));
  EXPECT_TRUE(log.Contains("klingon"));
  EXPECT_EQ(Localization::SystemLang(), LanguageEnum::de);
  // An option may be a name in any letter case, a numeric value or a full locale name.
  for (const auto& [option, expected] : std::vector<std::pair<const char*, LanguageEnum>>{
           {"ZH", LanguageEnum::zh}, {"zht", LanguageEnum::zht}, {"5000", LanguageEnum::jp}, {"fr_FR.UTF-8", LanguageEnum::fr}}) {
    EXPECT_TRUE(Localization::SetLanguageOption(option)) << option;
    EXPECT_EQ(Localization::SystemLang(), expected) << option;
  }
}

TEST_F(LocalizationTest, TheLanguageFileOverridesTheDevice) {
  setenv("LANG", "de_DE.UTF-8", 1);
  // The line break at the end, which editors often add, must not spoil the name.
  assets.Write("language.txt", "kr\n");
  engine::LogCapture log;
  EXPECT_EQ(Localization::SystemLang(), LanguageEnum::kr);
  EXPECT_TRUE(log.Contains("language.txt"));
  assets.Write("language.txt", "2000");
  EXPECT_EQ(Localization::SystemLang(), LanguageEnum::en);
  // The file is stricter than the option: names must match in case, so KR throws here although ZH
  // is accepted as an option. A bad file raises an error instead of falling back to LANG.
  for (const char* text : {"KR", "korean", "123"}) {
    assets.Write("language.txt", text);
    EXPECT_THROW(Localization::SystemLang(), std::runtime_error) << text;
  }
}

// A huge language file is outside data: what reaches the log (and the error that the
// start-up logs) is a short prefix of it, not the whole file at every start.
TEST_F(LocalizationTest, AHugeLanguageFileIsQuotedShortInTheLog) {
  assets.Write("language.txt", std::string(8 * 1024 * 1024, 'q'));
  engine::LogCapture log;
  // The text stays empty if nothing is thrown, and the search for the byte count below then fails,
  // so a missing error is noticed too.
  std::string error;
  try {
    Localization::SystemLang();
  } catch (const std::runtime_error& e) {
    error = e.what();
  }
  EXPECT_LT(error.size(), 200u);
  // The full size, 8 * 1024 * 1024 = 8388608, is still reported although the content is cut.
  EXPECT_NE(error.find("(8388608 bytes)"), std::string::npos) << error;
  // With no captured lines the loop after this would pass without checking anything.
  ASSERT_FALSE(log.Lines().empty());
  for (const std::string& line : log.Lines()) EXPECT_LT(line.size(), 200u);
}

}  // namespace
}  // namespace foundation
