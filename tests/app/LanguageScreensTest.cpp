// The main screen and the food page in every language the game ships, shot headless into
// the working folder (languages-main-LANG.png, languages-food-LANG.png): every character
// has a font, and every shown label holds its text.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/Startup.h"
#include "app/script/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/display/Graphics.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GlyphCache.h"
#include "support/OverflowingLabels.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScopedDataDirectory.h"

namespace app {
namespace {

constexpr const char* kLanguages[] = {"en", "zh", "zht", "jp", "kr", "th", "vi", "fr",
                                      "de", "ru", "pt", "es", "it", "nl"};

class LanguageScreensTest : public testing::TestWithParam<const char*> {
 protected:
  // Taps the middle of a named object, as a finger would, and lets the screen settle.
  void TapOn(const char* path, double settle) {
    engine::GameObject* target = ScriptRunner::FindPath(session->world(), path);
    ASSERT_NE(target, nullptr) << path;
    const auto at = ScriptRunner::ScreenPointOf(session->world(), *target);
    ASSERT_TRUE(at.has_value()) << path;
    engine::InputSystem::Of(session->world()).InjectTapAtScreen(*at);
    session->RunFixed(settle);
  }

  // The screen as a PNG, and what its labels get wrong.
  void Shoot(const std::string& screen) {
    const std::string file = "languages-" + screen + "-" + GetParam() + ".png";
    ASSERT_TRUE(session->graphics()->SaveScreenshot(file)) << file;
    for (const std::string& label : test::OverflowingLabels(session->world(), session->graphics()->text()))
      ADD_FAILURE() << GetParam() << ", " << screen << ": " << label;
  }

  test::ScopedPreferenceStore store;
  test::ScopedDataDirectory data;
  std::unique_ptr<GameSession> session;
};

TEST_P(LanguageScreensTest, TheMainScreenAndTheFoodPageHaveEveryCharacterAndFitTheirLabels) {
  const CommandLine options =
      CommandLine::Parse({"--headless", "--quiet", "--skip-tutorial", "--seed", "1", "--lang", GetParam()});
  Startup::ChooseLanguage(options);  // as the program does before its session
  session = std::make_unique<GameSession>(options);
  std::ostringstream out;
  ASSERT_TRUE(session->Open(out)) << out.str();
  session->RunFixed(1.5);
  Shoot("main");
  TapOn("Main/FoodsList", 0.6);
  TapOn("Main/FoodsList/Open", 1.0);
  Shoot("food");
  std::ostringstream missing;
  for (char32_t c : session->graphics()->text().missingCharacters()) missing << " U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
  EXPECT_EQ(session->graphics()->text().missingCount(), 0u) << "no font has" << missing.str();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreensTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const char*>& language) { return std::string(language.param); });

}  // namespace
}  // namespace app
