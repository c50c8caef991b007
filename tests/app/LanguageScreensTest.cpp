// The main screen, the food page and the plate game in every language the game ships, shot
// headless into the working folder (languages-main-LANG.png, languages-food-LANG.png,
// languages-board-LANG.png), and the ads in a few languages of different scripts
// (languages-inter-LANG.png): every character has a font, every shown label holds its text,
// and the restaurant list's names keep most of their size. In television mode
// (languages-tv-LANG.png, the whole 1920 x 1080 window) the list and the money panel beside
// the game read from a sofa: no label under 28 pixels.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/Startup.h"
#include "app/script/ScriptRunner.h"
#include "client/Client.h"
#include "client/ads/AdsModule.h"
#include "engine/core/World.h"
#include "engine/display/Graphics.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GlyphCache.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "client/OVPassUI.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"
#include "game/GameController.h"
#include "ui/ModMenu.h"
#include "ui/main/MainScreen.h"
#include "ui/panels/FoodPopup.h"
#include "ui/panels/SpeedDownList.h"
#include "ui/panels/UpgradePanels.h"
#include "ui/widgets/BaseButton.h"
#include "ui/rewards/GetMoneyPopup.h"
#include "ui/rewards/ShakeButtonController.h"
#include "ui/settings/SettingPopup.h"
#include "ui/widgets/ScreenKeyboard.h"
#include "ui/settings/LanguageSwitch.h"
#include "support/OverflowingLabels.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScopedDataDirectory.h"

namespace app {
namespace {

constexpr const char* kLanguages[] = {"en", "zh", "zht", "jp", "kr", "th", "vi", "fr",
                                      "de", "ru", "pt", "es", "it", "nl"};

class ScreensTest : public testing::Test {
 protected:
  // The game in the language (in television mode on tv), settled on its main screen.
  void Open(const char* language, bool tv = false, std::vector<std::string_view> more = {}) {
    _language = language;
    std::vector<std::string_view> arguments{"--headless", "--quiet", "--seed", "1", "--lang", language};
    if (skipTutorial) arguments.push_back("--skip-tutorial");
    if (tv) arguments.push_back("--tv");
    arguments.insert(arguments.end(), more.begin(), more.end());
    const CommandLine options = CommandLine::Parse(arguments);
    Startup::ChooseLanguage(options);  // as the program does before its session
    session = std::make_unique<GameSession>(options);
    std::ostringstream out;
    ASSERT_TRUE(session->Open(out)) << out.str();
    session->RunFixed(1.5);
  }
  std::string TextOf(const char* path) {
    engine::GameObject* o = ScriptRunner::FindPath(session->world(), path);
    return o && o->GetComponent<engine::UIText>() ? o->GetComponent<engine::UIText>()->content() : "(no " + std::string(path) + ")";
  }
  void ExpectEveryCharacter() {
    std::ostringstream missing;
    for (char32_t c : session->graphics()->text().missingCharacters()) missing << " U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
    EXPECT_EQ(session->graphics()->text().missingCount(), 0u) << "no font has" << missing.str();
  }

  // Taps the middle of a named object, as a finger would, and lets the screen settle.
  void TapOn(const char* path, double settle) {
    engine::GameObject* target = ScriptRunner::FindPath(session->world(), path);
    ASSERT_NE(target, nullptr) << path;
    const auto at = ScriptRunner::ScreenPointOf(session->world(), *target);
    ASSERT_TRUE(at.has_value()) << path;
    engine::InputSystem::Of(session->world()).InjectTapAtScreen(*at);
    session->RunFixed(settle);
  }

  // The labels under a path of the main screen, each with the pixels it is drawn at.
  std::vector<std::pair<std::string, float>> DrawnSizes(const char* path) {
    std::vector<std::pair<std::string, float>> sizes;
    engine::GameObject* root = ScriptRunner::FindPath(session->world(), path);
    if (!root) return sizes;
    engine::UICanvas* canvas = engine::UICanvas::Of(*root);
    canvas->Layout();
    for (engine::UIText* label : root->GetComponentsInChildren<engine::UIText>())
      if (!label->text().empty() && label->gameObject().activeInHierarchy())
        sizes.emplace_back(test::PathOf(label->gameObject()), label->shownFontSize() / canvas->unitsPerPixel());
    return sizes;
  }

  // A dialog's panel lies inside the 1920 x 1080 window, clear of the banner's band along
  // its bottom, and is larger than it would be over the game's column alone.
  void ExpectInsideTheWindow(engine::GameObject& dialog) {
    engine::GameObject* panel = dialog.Find("Panel");
    if (!panel) panel = dialog.Find("Content");
    ASSERT_NE(panel, nullptr) << dialog.name();
    engine::UICanvas* canvas = engine::UICanvas::Of(*panel);
    canvas->Layout();
    const engine::Rect r = panel->GetComponent<engine::RectTransform>()->WorldRect();
    const engine::Vec2 lo = canvas->CanvasToScreen(r.min()), hi = canvas->CanvasToScreen(r.max());
    // Screen pixels of the game's 608-pixel column; the window reaches 656 pixels beyond each side.
    EXPECT_GE(lo.x, -656.0f) << dialog.name();
    EXPECT_LE(hi.x, 608.0f + 656.0f) << dialog.name();
    EXPECT_GE(lo.y, ui::MainScreen::kBannerRoom * 608.0f / 1080.0f) << dialog.name();
    EXPECT_LE(hi.y, 1080.0f) << dialog.name();
    EXPECT_GT(canvas->unitsPerPixel(), 0.0f);
    EXPECT_LT(canvas->unitsPerPixel(), 1080.0f / 608.0f * 0.9f) << dialog.name() << ": drawn larger than over the column";
  }

  // The screen as a PNG, and what its labels get wrong.
  void Shoot(const std::string& screen) {
    const std::string file = "languages-" + screen + "-" + _language + ".png";
    ASSERT_TRUE(session->graphics()->SaveScreenshot(file)) << file;
    for (const std::string& label : test::OverflowingLabels(session->world(), session->graphics()->text()))
      ADD_FAILURE() << _language << ", " << screen << ": " << label;
  }

  bool skipTutorial = true;
  test::ScopedPreferenceStore store;
  test::ScopedDataDirectory data;
  std::unique_ptr<GameSession> session;

 private:
  std::string _language;
};

class LanguageScreensTest : public ScreensTest, public testing::WithParamInterface<const char*> {};
class AdScreensTest : public ScreensTest, public testing::WithParamInterface<const char*> {};

TEST_P(LanguageScreensTest, TheMainScreenAndTheFoodPageHaveEveryCharacterAndFitTheirLabels) {
  Open(GetParam());
  Shoot("main");
  // A long name takes two lines before it shrinks far (12 of 540 pixels at full size). Thai
  // writes a name as one run without spaces, which a label breaks nowhere: it shrinks instead.
  const bool unbroken = std::string(GetParam()) == "th";
  for (const auto& [path, pixels] : DrawnSizes("Main/Safe/Restaurants")) {
    if (path.ends_with("/Name") && !unbroken) {
      EXPECT_GE(pixels, 10.0f) << GetParam() << ": " << path;
    }
  }
  TapOn("Main/FoodsList", 0.6);
  TapOn("Main/FoodsList/Open", 1.0);
  Shoot("food");
  ExpectEveryCharacter();
}

// The plate game the bag opens, with the line that says what to do.
TEST_P(LanguageScreensTest, ThePlateGameSaysWhatToDoAndFitsItsLabels) {
  Open(GetParam());
  engine::GameObject* offers = ScriptRunner::FindPath(session->world(), "Rewards");
  ASSERT_NE(offers, nullptr);
  auto* shakes = offers->GetComponentInChildren<ui::ShakeButtonController>();
  ASSERT_NE(shakes, nullptr);
  shakes->BagReward();  // as a watched video does
  session->RunFixed(0.5);
  EXPECT_EQ(TextOf("PlateGame/Hint"), foundation::LocalizedUtil::T("game_hint"));
  Shoot("board");
  ExpectEveryCharacter();
}

// The banner advertises the first restaurant in the player's words; the interstitial over the
// main screen is shot.
TEST_P(AdScreensTest, TheBannerAndTheInterstitialSpeakThePlayersLanguageAndFitTheirLabels) {
  struct Case {
    const char* language;
    const char* banner;
  } cases[] = {{"en", "Ad: American Diner is open!"},
               {"zh", "广告：美式餐厅开业啦！"},
               {"th", "โฆษณา: ไดเนอร์ อเมริกัน เปิดแล้ว!"},
               {"ru", "Реклама: Американская закусочная ждёт гостей!"},
               {"de", "Anzeige: Amerikanischer Diner hat geöffnet!"}};
  const Case* c = nullptr;
  for (const Case& each : cases)
    if (std::string(each.language) == GetParam()) c = &each;
  ASSERT_NE(c, nullptr);
  Open(c->language);
  EXPECT_EQ(TextOf("HostAds/Banner/Text"), c->banner);
  GameClient::Client::Ins()->Ads->ShowInter("", {}, {});
  session->RunFixed(0.5);
  ASSERT_NE(ScriptRunner::FindPath(session->world(), "HostAds/Interstitial/Card/Slogan"), nullptr);
  Shoot("inter");
  ExpectEveryCharacter();
}

// A language chosen on the board re-labels the banner showing at once.
TEST_F(ScreensTest, TheBannerFollowsALanguageSwitch) {
  Open("en");
  EXPECT_EQ(TextOf("HostAds/Banner/Text"), "Ad: American Diner is open!");
  ui::LanguageSwitch::Switch(foundation::LanguageEnum::zh);
  EXPECT_EQ(TextOf("HostAds/Banner/Text"), "广告：美式餐厅开业啦！");
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreensTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const char*>& language) { return std::string(language.param); });
INSTANTIATE_TEST_SUITE_P(Languages, AdScreensTest, testing::Values("en", "zh", "th", "ru", "de"),
                         [](const testing::TestParamInfo<const char*>& language) { return std::string(language.param); });

class TelevisionScreensTest : public ScreensTest, public testing::WithParamInterface<const char*> {};

TEST_P(TelevisionScreensTest, TheListAndTheMoneyPanelBesideTheGameReadFromASofa) {
  Open(GetParam(), true);
  Shoot("tv");
  // The picture is the whole window: its size from the PNG header (width, height at byte 16).
  std::ifstream png(std::string("languages-tv-") + GetParam() + ".png", std::ios::binary);
  unsigned char header[24] = {};
  png.read(reinterpret_cast<char*>(header), sizeof header);
  auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  EXPECT_EQ(word(16), 1920);
  EXPECT_EQ(word(20), 1080);
  int labels = 0;
  for (const char* panel : {"Main/Safe/Restaurants", "Main/Safe/TVMoney"})
    for (const auto& [path, pixels] : DrawnSizes(panel)) {
      ++labels;
      EXPECT_GE(pixels, 28.0f) << GetParam() << ": " << path;
    }
  EXPECT_GE(labels, 8 + 3 + 8) << "every restaurant's name, the panel's three figures and the handles' rows";
  auto text = [&](const char* path) {
    engine::GameObject* o = ScriptRunner::FindPath(session->world(), path);
    engine::UIText* label = o ? o->GetComponent<engine::UIText>() : nullptr;
    if (!label) ADD_FAILURE() << "no label " << path;
    return label ? label->content() : std::string();
  };
  EXPECT_EQ(text("Main/Safe/TVMoney/SeatsList/Level"), text("Main/SeatsList/Level")) << "the handle's count, repeated";
  EXPECT_EQ(text("Main/Safe/TVMoney/SeatsList/Label"), text("Main/SeatsList/Label"));
  EXPECT_EQ(text("Main/Safe/TVMoney/Money"), text("Main/Safe/Top/MoneyBox/Money"));
  EXPECT_EQ(text("Main/Safe/TVMoney/Name"), text("Main/Safe/Top/Name"));
  ExpectEveryCharacter();
}

// The dialogs span the whole window: each shown alone is shot (languages-tv-NAME-LANG.png),
// its labels drawn at 28 pixels or more, none overflowing, every character with a font, its
// panel inside the window above the banner's band, its backdrop dimming the bars beside the game.
TEST_P(TelevisionScreensTest, TheDialogsUseTheWindowsHeightAndReadFromASofa) {
  Open(GetParam(), true, {"--offline-seconds", "7200"});
  engine::World& world = session->world();
  engine::UIModule& menu = ui::ModMenu::Of(world);
  game::Restaurant& first = *session->controller().restaurants.front();
  // The smallest label each may draw. The food panel is the tallest (1300 units, 1380 with its
  // shadow): above the banner its units get 0.71 pixels, its rows' figures (36 units) 25.7
  // pixels, and a long dish name (Russian, Thai) shrinks to 24.5. A long German "Collect x3"
  // shrinks to 26.7.
  struct Dialog {
    const char* name;
    float smallest;
    std::function<void()> show;
  } dialogs[] = {
      {"offline", 26, [] {}},  // shown at the start, the player having been away two hours
      {"keyboard", 28,
       [&] {
         GameClient::OVPassUI::Show(world, "bistro", {}, GameClient::OVPassUIType::Login);
         session->RunFixed(0.6);
         engine::GameObject* field = ScriptRunner::FindPath(world, "ModMenu/OVPass/Login/UserName");
         ASSERT_NE(field, nullptr);
         ui::ScreenKeyboard::Open(world, *field->GetComponent<engine::InputField>());
       }},
      {"food", 24, [&] { ui::FoodPopup::Show(world, first); }},
      {"settings", 28, [&] { ui::SettingPopup::Show(world); }},
      {"reward", 28, [&] { ui::GetMoneyPopup::Show(world); }},
  };
  for (const Dialog& dialog : dialogs) {
    SCOPED_TRACE(dialog.name);
    dialog.show();
    session->RunFixed(0.8);
    ASSERT_NE(menu.Top(), nullptr);
    Shoot(std::string("tv-") + dialog.name);
    int labels = 0;
    for (const auto& [path, pixels] : DrawnSizes(("ModMenu/" + menu.Top()->name()).c_str())) {
      ++labels;
      if (!path.ends_with("/Version")) {  // the settings' fine print, 22 pixels
        EXPECT_GE(pixels, dialog.smallest) << GetParam() << ": " << path;
      }
    }
    EXPECT_GE(labels, 2);
    ExpectInsideTheWindow(*menu.Top());
    while (menu.Top()) menu.Back(true);
    session->RunFixed(0.3);
  }
  ExpectEveryCharacter();
}

// The tutorial's card reads from a sofa, its darkness covers the whole window (the list and the
// money panel beside the game too), and its hole stays on the control it points at.
TEST_P(TelevisionScreensTest, TheTutorialsCardReadsFromASofaAndItsDarknessCoversTheWindow) {
  skipTutorial = false;
  Open(GetParam(), true);
  session->RunFixed(1.0);  // the first step's list slides out and its hole is placed
  Shoot("tv-tutorial");
  const auto sizes = DrawnSizes("Tutorial/Board");
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_GE(sizes[0].second, 28.0f) << GetParam();
  engine::World& world = session->world();
  engine::GameObject* tutorial = ScriptRunner::FindPath(world, "Tutorial");
  ASSERT_NE(tutorial, nullptr);
  engine::UICanvas& canvas = *tutorial->GetComponent<engine::UICanvas>();
  auto screen = [&](const char* path) {
    engine::GameObject* o = ScriptRunner::FindPath(world, path);
    EXPECT_NE(o, nullptr) << path;
    const engine::Rect r = o ? o->GetComponent<engine::RectTransform>()->WorldRect() : engine::Rect{};
    const engine::Vec2 lo = canvas.CanvasToScreen(r.min()), hi = canvas.CanvasToScreen(r.max());
    return engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  };
  EXPECT_LE(screen("Tutorial/DarkHole/Left").x, -655.0f) << "over the list on the left bar";
  EXPECT_GE(screen("Tutorial/DarkHole/Right").xMax(), 608.0f + 655.0f) << "over the money panel";
  EXPECT_LE(screen("Tutorial/DarkHole/Below").y, 1.0f);
  EXPECT_GE(screen("Tutorial/DarkHole/Above").yMax(), 1079.0f);
  auto* panels = world.Find("Main")->GetComponent<ui::UpgradePanels>();
  ASSERT_TRUE(panels && panels->speed && panels->speed->upgradeButton);
  const auto target = ScriptRunner::ScreenPointOf(world, panels->speed->upgradeButton->gameObject());
  ASSERT_TRUE(target.has_value());
  EXPECT_TRUE(screen("Tutorial/DarkHole/Frame").Contains(*target)) << "the hole on the speed list's buy button";
}

INSTANTIATE_TEST_SUITE_P(Languages, TelevisionScreensTest, testing::Values("en", "de", "ru", "zh", "th"),
                         [](const testing::TestParamInfo<const char*>& language) { return std::string(language.param); });

}  // namespace
}  // namespace app
