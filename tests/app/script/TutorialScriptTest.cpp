// The first-run tutorial played through the whole game, as a player would: by tapping the
// finger, or by the keyboard (a television remote) alone.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DataDirectory.h"
#include "foundation/prefs/PrefsAES.h"
#include "game/Bar.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScratchDirectory.h"
#include "ui/tutorial/Tutorial.h"

namespace app {
namespace {

class TutorialScriptTest : public testing::Test {
 protected:
  void SetUp() override {
    previousData = engine::DataDirectory::Path();
    engine::DataDirectory::Set(data.Path());
  }
  void TearDown() override { engine::DataDirectory::Set(previousData); }

  // A headless run of the script (none: `seconds` of play); the exit status.
  int Run(const std::string& text, const char* seconds = "1") {
    const std::string file = (data / "tutorial.script").string();
    std::ofstream(file) << text;
    session.reset();
    store.Reopen();  // as a new process finds it
    session = std::make_unique<GameSession>(
        CommandLine::Parse(text.empty() ? std::vector<std::string_view>{"--headless", "--quiet", "--seconds", seconds}
                                        : std::vector<std::string_view>{"--headless", "--quiet", "--script", file}));
    std::ostringstream out;
    const int status = session->Run(out);
    printed = out.str();
    return status;
  }

  ui::Tutorial& Tutorial() { return *session->world().Find("Tutorial")->GetComponent<ui::Tutorial>(); }
  game::Restaurant& First() { return *session->controller().restaurants.at(0); }

  // Eight taps (or key presses) 0.6 s apart, after the first list has slid out.
  static std::string EightTimes(const std::string& command) {
    std::string script;
    for (int i = 0; i < 8; ++i) script += "at " + std::to_string(1 + 0.6 * i) + " " + command + "\n";
    return script + "at 7 expect-text \"Main/Safe/Top/Name\" \"American Diner\"\n";
  }

  // What the finished tutorial leaves, and that a second start restores it without the tutorial.
  void ExpectFinishedAndRestored() {
    EXPECT_TRUE(foundation::PrefsAES::GetBool(game::GameController::kFinishTutorialKey, false)) << printed;
    EXPECT_FALSE(Tutorial().running());
    EXPECT_EQ(First().SpeedLevel(), 2) << "step 1 bought a speed level";
    EXPECT_TRUE(First().Bar().IsUnlocked()) << "the barman was hired for free";
    const double balance = session->controller().MoneyServices().Value();
    EXPECT_LT(balance, 10000);

    ASSERT_EQ(Run("", "1"), 0) << printed;
    EXPECT_FALSE(Tutorial().running());
    EXPECT_FALSE(session->world().Find("Tutorial/Mask")->activeSelf());
    EXPECT_FALSE(session->world().Find("Tutorial/Finger")->activeSelf());
    EXPECT_EQ(First().SpeedLevel(), 2) << "the saved restaurant is restored";
    EXPECT_TRUE(First().Bar().IsUnlocked());
    EXPECT_GE(session->controller().MoneyServices().Value(), balance);
  }

  test::ScopedLanguage language{foundation::LanguageEnum::en};
  test::ScopedPreferenceStore store;
  test::ScratchDirectory data;
  std::filesystem::path previousData;
  std::unique_ptr<GameSession> session;
  std::string printed;
};

TEST_F(TutorialScriptTest, TappingTheFingerEightTimesFinishesTheTutorialAndTheNextStartRestoresTheGame) {
  ASSERT_EQ(Run(EightTimes("tap-on \"Tutorial/Finger\"")), 0) << printed;
  ExpectFinishedAndRestored();
}

TEST_F(TutorialScriptTest, TheKeyboardAloneFollowsTheTutorial) {
  ASSERT_EQ(Run(EightTimes("key Enter")), 0) << printed;
  ExpectFinishedAndRestored();
}

// Taps beside the finger do nothing: the overlay holds them, and the tutorial waits.
TEST_F(TutorialScriptTest, TapsBesideTheFingerNeitherBuyNorAdvance) {
  ASSERT_EQ(Run("at 1 tap 540 1500\nat 1.5 tap 900 300\nat 2 tap-on \"Main/Safe/Upgrades/SeatsList\"\n"), 0)
      << printed;
  EXPECT_TRUE(Tutorial().running());
  EXPECT_EQ(Tutorial().stepIndex(), 0u);
  EXPECT_EQ(First().SpeedLevel(), 1);
  EXPECT_FALSE(foundation::PrefsAES::GetBool(game::GameController::kFinishTutorialKey, false));

  // Left half-way, the next start runs it from the beginning on fresh restaurants.
  ASSERT_EQ(Run("at 1 tap-on \"Tutorial/Finger\"\nat 2 key Up\n"), 0) << printed;
  EXPECT_EQ(First().SpeedLevel(), 2);
  ASSERT_EQ(Run("", "1"), 0) << printed;
  EXPECT_TRUE(Tutorial().running());
  EXPECT_EQ(Tutorial().stepIndex(), 0u);
  EXPECT_EQ(First().SpeedLevel(), 1);
}

}  // namespace
}  // namespace app
