/*
 * Plays one script through a whole headless game and then reads the result from the game objects.
 * The save is prepared first, in a preference store and data directory set up for the test, so the
 * session starts with money enough. Afterwards the levels, locks and screenshots show that each
 * panel's purchase went through.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "engine/platform/DataDirectory.h"
#include "foundation/values/ESDouble.h"
#include "game/Bar.h"
#include "game/CookHearth.h"
#include "game/Extension.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/data/money/MoneyServices.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScratchDirectory.h"

namespace app {
namespace {

// The script of upgrade-panels.script, run headless on a save that can pay for it all.
TEST(PanelsScriptTest, TheScriptBuysOneThingInEveryPanelAndShootsEach) {
  test::ScopedLanguage language{foundation::LanguageEnum::en};
  test::ScopedPreferenceStore store;
  test::ScratchDirectory data;
  const std::filesystem::path previousData = engine::DataDirectory::Path();
  engine::DataDirectory::Set(data.Path());
  // Written before the session is built, so that the game starts from this balance.
  foundation::ESDouble(game::MoneyServices::MoneyKey, 0, true).Value(1e7);
  const std::string script =
      (std::filesystem::path(BISTRO_SOURCE_ASSETS).parent_path() / "tests/app/script/upgrade-panels.script").string();
  // A game past its tutorial, whose overlay would hold the script's taps.
  auto session = std::make_unique<GameSession>(
      CommandLine::Parse({"--headless", "--quiet", "--skip-tutorial", "--script", script}));
  std::ostringstream out;
  const int status = session->Run(out);
  // A failed script ends here with its printed output, as the checks below would only repeat the
  // failure.
  ASSERT_EQ(status, 0) << out.str();
  game::Restaurant& first = *session->controller().restaurants.at(0);
  EXPECT_EQ(first.SpeedLevel(), 2);
  EXPECT_EQ(game::Extension::GetAllLockSeats(first.AllSeats()).size(), 23u);
  EXPECT_EQ(first.GetCookHearthByIndex(0).GetFoodLevelByType(game::FoodType::Food1), 2);
  EXPECT_EQ(first.GetCookHearthByIndex(0).ColorLevel(), 1);
  EXPECT_TRUE(first.Bar().IsUnlocked());
  EXPECT_TRUE(first.Bar().IsUnlockWine2());
  EXPECT_EQ(first.Bar().FlavorLevel(), 1);
  // The names are relative, so the pictures are looked for in the working directory and not in the
  // scratch one.
  for (const char* shot : {"speed", "seats", "food", "wine", "chef", "barman"})
    EXPECT_TRUE(std::filesystem::exists(std::string("panels-script-") + shot + ".png")) << shot;
  // The session goes while the data directory is still the scratch one; the old path comes back
  // only after it.
  session.reset();
  engine::DataDirectory::Set(previousData);
}

}  // namespace
}  // namespace app
