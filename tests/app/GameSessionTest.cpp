#include "app/GameSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "client/Defines.h"
#include "engine/display/Graphics.h"
#include "engine/platform/DataDirectory.h"
#include "foundation/prefs/PrefsAES.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "support/ScopedDataDirectory.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScratchDirectory.h"
#include "ui/offline/Offline.h"
#include "game/scene/MenuScene.h"
#include "game/stats/GameStatistics.h"

namespace app {
namespace {

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcome {
  std::string printed;
  std::string store;
};

// One whole headless run on a fresh store and data directory (the service platform keeps
// its waiting log entries there), then the store as it was written out.
Outcome RunOnFreshStore(const std::vector<std::string_view>& args) {
  test::ScopedPreferenceStore store;
  const test::ScratchDirectory data;
  const std::filesystem::path previousData = engine::DataDirectory::Path();
  engine::DataDirectory::Set(data.Path());
  std::ostringstream out;
  {
    GameSession session(CommandLine::Parse(args));
    EXPECT_EQ(session.Run(out), 0) << out.str();
  }
  engine::DataDirectory::Set(previousData);
  store.Reopen();
  // The service platform's heartbeat is wall-clock time, its report line names the session,
  // and the device ids are new per fresh store or stored by a process's first run: all left out.
  store.Store().SetString("X_ALIVE", "");
  store.Store().SetString("desktop_device_id", "");
  foundation::PrefsAES::SetLong(ui::Offline::kLastActiveKey, 0);
  foundation::PrefsAES::SetString(GameClient::Defines::SettingUDID, "");
  // The statistics' dates (the first start, each restaurant's opening) are wall-clock days.
  foundation::PrefsAES::SetString(game::GameStatistics::kFirstStartedKey, "");
  for (const std::string_view id : game::MenuScene::RestaurantIDs())
    foundation::PrefsAES::SetString(game::GameStatistics::kOpenedPrefix + std::string(id), "");
  store.Reopen();
  std::string printed = out.str();
  if (const std::size_t line = printed.find("  service platform: "); line != std::string::npos)
    printed.erase(line, printed.find('\n', line) + 1 - line);
  return {printed, Bytes(store.File())};
}

TEST(GameSessionTest, TwoRunsOfTheSameSeedAndSaveWriteTheSameStoreAndReport) {
  const std::vector<std::string_view> args = {"--headless", "--seconds", "65", "--seed", "99", "--max-out"};
  const Outcome first = RunOnFreshStore(args);
  const Outcome second = RunOnFreshStore(args);
  ASSERT_FALSE(first.store.empty());
  EXPECT_EQ(first.printed, second.printed);
  EXPECT_TRUE(first.store == second.store) << "the two stores differ: " << first.store.size() << " and " << second.store.size() << " bytes";
  EXPECT_NE(first.printed.find("minute 1: balance"), std::string::npos) << first.printed;
  EXPECT_NE(first.printed.find("egyptian: speed 10, seats 32 open"), std::string::npos) << first.printed;
}

// Nothing is drawn headless, so the art is never painted (it is most of a start-up's time).
TEST(GameSessionTest, AHeadlessRunPaintsNoArt) {
  test::ScopedPreferenceStore store;
  const test::ScopedDataDirectory data;
  GameSession session(CommandLine::Parse({"--headless", "--seconds", "2", "--quiet"}));
  std::ostringstream out;
  ASSERT_EQ(session.Run(out), 0) << out.str();
  ASSERT_NE(session.graphics(), nullptr);
  EXPECT_FALSE(session.graphics()->artPainted());
}

TEST(GameSessionTest, QuietRunsPrintOnlyTheReport) {
  const Outcome quiet = RunOnFreshStore({"--headless", "--seconds", "61", "--quiet"});
  EXPECT_EQ(quiet.printed.find("minute"), std::string::npos) << quiet.printed;
  EXPECT_EQ(quiet.printed.rfind("after 61.0 s of game time:", 0), 0u) << quiet.printed;
}

// Without a display the game does not open an invisible window that never closes: it runs
// headless for the default ten seconds and says so.
TEST(GameSessionTest, WithoutADisplayItRunsHeadlessForTenSecondsAndSaysSo) {
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY"};
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char* name : names)
    if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
  for (const char* name : names) unsetenv(name);
  const Outcome run = RunOnFreshStore({});
  for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
  EXPECT_EQ(run.printed.rfind("bistro: no display found; running headless", 0), 0u) << run.printed;
  EXPECT_NE(run.printed.find("after 10.0 s of game time:"), std::string::npos) << run.printed;
}

// --skip-tutorial counts the tutorial as played, so a second run restores the first.
TEST(GameSessionTest, ProgressSurvivesTwoRunsWithSkipTutorial) {
  test::ScopedPreferenceStore store;
  std::ostringstream out;
  double balance = 0;
  {
    GameSession first(CommandLine::Parse({"--headless", "--seconds", "5", "--skip-tutorial"}));
    first.controller().restaurants[0]->SetSpeedLevel(4);
    first.controller().restaurants[1]->Unlock();
    ASSERT_EQ(first.Run(out), 0);
    balance = first.controller().MoneyServices().Value();
  }
  store.Reopen();
  {
    GameSession second(CommandLine::Parse({"--headless", "--seconds", "1", "--skip-tutorial"}));
    EXPECT_EQ(second.controller().restaurants[0]->SpeedLevel(), 4);
    EXPECT_FALSE(second.controller().restaurants[1]->IsLock());
    EXPECT_GE(second.controller().MoneyServices().Value(), balance);
  }
  store.Reopen();
  {
    // The flag stays set in the save, so later runs restore it too.
    GameSession third(CommandLine::Parse({"--headless", "--seconds", "1"}));
    EXPECT_EQ(third.controller().restaurants[0]->SpeedLevel(), 4);
  }
}

// A player back after two hours away: the offline popup offers the first band's income
// (0.3 of the open restaurant's 1.25 per second for 7200 s) and a tap on Collect pays it.
TEST(GameSessionTest, AScriptedReturnAfterTwoHoursCollectsTheOfflineEarnings) {
  const test::ScratchDirectory scripts;
  const std::filesystem::path script = scripts.Path() / "return.txt";
  std::ofstream(script) << "# back after two hours\n"
                           "at 1 expect-text \"ModMenu/OfflinePopup/Amount\" \"2.7K\"\n"
                           "# the Collect button, left of the middle under the amount\n"
                           "at 1.5 tap 350 1120\n"
                           "at 3 expect-text \"Main/Money\" \"12.7K\"\n";
  const std::string path = script.string();
  const Outcome run = RunOnFreshStore(
      {"--headless", "--quiet", "--skip-tutorial", "--offline-seconds", "7200", "--script", path, "--seconds", "4"});
  EXPECT_NE(run.printed.find("balance 12.7K"), std::string::npos) << run.printed;
}

}  // namespace
}  // namespace app
