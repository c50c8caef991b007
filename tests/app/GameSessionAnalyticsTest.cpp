// A whole session's platform side: where the services are, the usage log kept offline,
// the statistics of a session in the desktop host's analytics file, and the settings panel
// opened from the screen with its switches remembered across a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/Startup.h"
#include "client/PexaCenter.h"
#include "client/ads/RewardedVideoAds.h"
#include "client/analytics/StatEvent.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataDirectory.h"
#include "engine/ui/Button.h"
#include "foundation/json/JObject.h"
#include "game/GameController.h"
#include "game/data/money/MoneyServices.h"
#include "game/upgrade/UpgradeServices.h"
#include "host/AnalyticsLog.h"
#include "support/ScopedPlainPreferenceStore.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScratchDirectory.h"
#include "ui/ModMenu.h"
#include "ui/audio/AudioManager.h"
#include "ui/settings/GToggle.h"
#include "ui/settings/SettingPopup.h"
#include "ui/main/MainScreen.h"

namespace app {
namespace {

// The session's data directory is a scratch one, so its analytics file is its own.
class GameSessionAnalyticsTest : public ::testing::Test {
 protected:
  // The service platform's state belongs to the program's one data directory: it starts afresh.
  GameSessionAnalyticsTest() : _previous(engine::DataDirectory::Path()) {
    // The old path was saved in the initializer list, before this line replaces it. A test builds
    // its sessions later, so they find the scratch directory already set.
    engine::DataDirectory::Set(data.Path());
    GameClient::PexaCenter::Reset();
  }
  // This body runs before the members are destroyed, so the platform is reset and the old path
  // restored while the scratch directory object still exists.
  ~GameSessionAnalyticsTest() override {
    GameClient::PexaCenter::Reset();
    engine::DataDirectory::Set(_previous);
  }

  // Reads the file as one JSON object per line, in the order written. When the file cannot be
  // opened the loop ends at once and the result is empty, which the callers' size check catches.
  std::vector<foundation::JRef<foundation::JObject>> AnalyticsLines() const {
    std::ifstream in(data.Path() / host::AnalyticsLog::kFileName);
    std::vector<foundation::JRef<foundation::JObject>> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(foundation::JObject::Parse(line));
    return lines;
  }
  // Presses the screen's settings button and gives the panel a frame to open.
  static engine::GameObject& OpenSettings(GameSession& session) {
    engine::GameObject* screen = session.world().Find(ui::MainScreen::kName);
    engine::GameObject* button = screen ? screen->Find("Safe/Top/Settings") : nullptr;
    EXPECT_NE(button, nullptr);
    // Submits the button directly, so the test does not depend on where it lies on the screen.
    button->GetComponentInChildren<engine::Button>()->Submit();
    session.RunFixed(0.05);
    engine::GameObject* panel = ui::ModMenu::Of(session.world()).Top();
    EXPECT_TRUE(panel && panel->GetComponent<ui::SettingPopup>());
    return *panel;
  }
  // Finds a tile's switch by its path under the panel: "Music" gives "Panel/Music/Switch". The
  // tile must exist, as the result is used without a check.
  static ui::GToggle& Switch(engine::GameObject& panel, const char* tile) {
    return *panel.Find(std::string("Panel/") + tile + "/Switch")->GetComponent<ui::GToggle>();
  }

  // These outlive the sessions, which are locals of the test bodies, so a session can still use
  // its stores while it closes.
  test::ScratchDirectory data;
  test::ScopedPreferenceStore store;
  test::ScopedPlainPreferenceStore settings;

 private:
  std::filesystem::path _previous;
};

TEST(GameSessionServicesTest, TheOptionWinsOverTheEnvironmentAndNeitherLeavesTheConfiguration) {
  // The first argument is the option, the second the environment's value. That one may be null,
  // which is what getenv gives for an unset variable, and null and "" both count as not set.
  EXPECT_EQ(Startup::ChooseServices("http://a:1", "http://b:2"), "http://a:1");
  EXPECT_EQ(Startup::ChooseServices("", "http://b:2"), "http://b:2");
  EXPECT_EQ(Startup::ChooseServices("", nullptr), "");
  EXPECT_EQ(Startup::ChooseServices("", ""), "");
}

TEST_F(GameSessionAnalyticsTest, AnOfflineRunPlaysAndKeepsItsSessionEntries) {
  GameSession session(CommandLine::Parse({"--headless"}));
  session.RunFixed(10);
  std::ostringstream report;
  session.WriteReport(report);
  EXPECT_NE(report.str().find("service platform: offline"), std::string::npos) << report.str();
  // The space before the 2 keeps a count such as 12 from matching.
  EXPECT_NE(report.str().find(" 2 log entries waiting"), std::string::npos) << "the session opened, the account set\n"
                                                                            << report.str();
}

TEST_F(GameSessionAnalyticsTest, TheEventsOfASessionReachTheHostsAnalyticsFile) {
  GameSession session(CommandLine::Parse({"--headless", "--fast-ads"}));
  session.RunFixed(0.2);
  // Gives the session enough to pay for the speed upgrade, whose spending is the first event
  // expected below.
  session.controller().MoneyServices().AddMoney(1e6);
  session.controller().UpgradeServices().UpgradeSpeed("american");
  // The reward callback is empty because the test looks at the logged event, not at what the video
  // pays.
  GameClient::RewardedVideoAds::Shared()->Play(std::string(GameClient::StatEvent::kVideoGift), [] {});
  session.RunFixed(3);
  const auto lines = AnalyticsLines();
  // Stops here on any other count, as the lines are indexed below. Exactly two also means that
  // neither starting the session nor adding the money left a line of its own.
  ASSERT_EQ(lines.size(), 2u);
  // The event names are Chinese texts in the file: this one means "spend currency", the one for
  // the second line "use rewarded video", and its type "gift".
  EXPECT_EQ(lines[0]->Get("event")->OptString(), "消耗货币");
  const auto spent = lines[0]->Get("params")->GetObject();
  ASSERT_TRUE(spent);
  // The amount is logged as text, not as a JSON number.
  EXPECT_TRUE(spent->Get("count")->IsString()) << spent->ToString();
  EXPECT_EQ(spent->Get("restaurant")->OptString(), "american");
  EXPECT_EQ(lines[1]->Get("event")->OptString(), "使用激励视频");
  EXPECT_EQ(lines[1]->Get("params")->Get("type")->OptString(), "礼物");
}

TEST_F(GameSessionAnalyticsTest, TheSettingsPanelOpensFromTheScreenAndItsSwitchesOutliveARestart) {
  {
    GameSession session(CommandLine::Parse({"--headless"}));
    session.RunFixed(0.1);
    engine::GameObject& panel = OpenSettings(session);
    // The pointer press alone flips the switch; no release or click has to follow.
    Switch(panel, "Music").OnPointerDown({});
    EXPECT_FALSE(ui::AudioManager::Ins()->MusicPlayer().IsOn());
    // The two switches are independent: turning the music off leaves the sound effects on.
    EXPECT_TRUE(Switch(panel, "Sfx").IsOn());
    session.RunFixed(1.5);  // the settings file is kept written while the game runs
    // The write must have finished before the store is reopened below, or the second session could
    // start from the older state.
    settings.Store().WaitForWriteOut();
  }
  // Reopened between the two sessions, so the switch's state has to come from what was saved and
  // not from the first session's objects.
  settings.Reopen();
  GameSession again(CommandLine::Parse({"--headless"}));
  again.RunFixed(0.1);
  engine::GameObject& panel = OpenSettings(again);
  EXPECT_FALSE(Switch(panel, "Music").IsOn());
  EXPECT_TRUE(Switch(panel, "Sfx").IsOn());
  // Looks past the switch to the player itself: a restored "off" must also keep the music from
  // starting.
  EXPECT_FALSE(ui::AudioManager::Ins()->MusicPlayer().Source().isPlaying());
}

}  // namespace
}  // namespace app
