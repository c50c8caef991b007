// A new player's first half hour, played headless by first-session.script with a finger
// and a mouse, then the return an hour later (first-session-return.script) as a new
// process finds the save. The screenshots of every step stay in the working folder
// (first-session-*.png) to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/script/Script.h"
#include "app/script/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/prefs/PrefsAES.h"
#include "game/Bar.h"
#include "game/CookHearth.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScopedDataDirectory.h"
#include "ui/controller/UIController.h"

namespace app {
namespace {

std::string ScriptFile(const char* name) {
  return (std::filesystem::path(BISTRO_SOURCE_ASSETS).parent_path() / "tests/app/script" / name).string();
}

class FirstSessionScriptTest : public testing::Test {
 protected:
  // A headless run of a script as a new process of the game; the exit status.
  int Run(std::vector<std::string_view> options) {
    session.reset();  // quitting writes the save
    store.Reopen();   // as the next process finds it
    session = std::make_unique<GameSession>(CommandLine::Parse(options));
    std::ostringstream out;
    const int status = session->Run(out);
    printed = out.str();
    return status;
  }

  static void ExpectEveryScreenshot(const std::string& file) {
    const Script script = Script::Load(file);
    ASSERT_TRUE(script.ok()) << script.error();
    for (const ScriptCommand& c : script.commands()) {
      if (c.kind != ScriptCommand::Kind::Screenshot) continue;
      EXPECT_TRUE(std::filesystem::exists(c.target)) << c.target;
    }
  }

  game::GameController& Controller() { return session->controller(); }
  game::Restaurant& Restaurant(std::size_t index) { return *Controller().restaurants.at(index); }
  double Balance() { return Controller().MoneyServices().Value(); }
  std::string BalanceText() {
    engine::GameObject* money = ScriptRunner::FindPath(session->world(), "Main/Money");
    return money ? ScriptRunner::TextOf(*money).value_or("") : "";
  }

  test::ScopedLanguage language{foundation::LanguageEnum::en};
  test::ScopedPreferenceStore store;
  test::ScopedDataDirectory data;
  std::unique_ptr<GameSession> session;
  std::string printed;
};

TEST_F(FirstSessionScriptTest, TheFirstHalfHourThenAnHourAwayAndTheReturn) {
  const std::string first = ScriptFile("first-session.script"), back = ScriptFile("first-session-return.script");
  ASSERT_EQ(Run({"--headless", "--quiet", "--seed", "7", "--script", first}), 0) << printed;
  EXPECT_TRUE(foundation::PrefsAES::GetBool(game::GameController::kFinishTutorialKey, false)) << "the tutorial was played";
  // The attentive player's diner: the first and third chefs' menus bought out, skills,
  // the top speed, the barman and all three wines.
  game::Restaurant& diner = Restaurant(0);
  EXPECT_EQ(diner.SpeedLevel(), 10);
  for (const int chef : {0, 2}) {
    ASSERT_TRUE(diner.GetCookHearthByIndex(chef).IsUnlocked()) << "chef " << chef;
    EXPECT_EQ(diner.GetCookHearthByIndex(chef).GetFoodLevelByType(game::FoodType::Food4), 4) << "chef " << chef;
  }
  EXPECT_EQ(diner.GetCookHearthByIndex(0).ColorLevel(), 4);
  EXPECT_EQ(diner.GetCookHearthByIndex(2).ColorLevel(), 5);
  EXPECT_TRUE(diner.Bar().GetIsUnlockByType(game::WineType::Wine3));
  EXPECT_EQ(diner.Bar().FlavorLevel(), 5);
  // The second restaurant (600K) is bought near the fourteenth minute and gets its first dishes.
  EXPECT_FALSE(Restaurant(1).IsLock()) << "the second restaurant was bought within the half hour";
  EXPECT_EQ(Restaurant(1).SpeedLevel(), 2);
  EXPECT_EQ(Restaurant(1).GetCookHearthByIndex(0).GetFoodLevelByType(game::FoodType::Food2), 3);
  EXPECT_GT(Balance(), 10e6) << "the second free cash pays half an hour of a diner earning thousands a second";
  auto* controls = session->world().Find("UIController")->GetComponent<ui::UIController>();
  EXPECT_GE(controls->tipsCollected(), 3);
  EXPECT_GE(session->world().time().time(), 1800) << "thirty game minutes";
  EXPECT_EQ(BalanceText(), Controller().MoneyServices().Format());
  const double left = Balance();

  ASSERT_EQ(Run({"--headless", "--quiet", "--seed", "8", "--offline-seconds", "3600", "--script", back}), 0) << printed;
  EXPECT_EQ(Restaurant(0).SpeedLevel(), 10) << "the saved restaurant came back";
  EXPECT_FALSE(Restaurant(1).IsLock()) << "the second restaurant stays open";
  EXPECT_GT(Balance(), left) << "the offline earnings were collected";
  EXPECT_EQ(BalanceText(), Controller().MoneyServices().Format());
  ExpectEveryScreenshot(first);
  ExpectEveryScreenshot(back);
}

}  // namespace
}  // namespace app
