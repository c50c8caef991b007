// The session of a new player in television mode, played by remote alone: the first half hour
// (tv-first-half-hour.script) and the return an hour later (tv-return.script), and the dialogs
// beside the panels (tv-dialogs.script) and the identity form (tv-identity.script), each
// against a bistro-services of its own, each run
// headless with --tv as a new process would, leaving its screenshots in the working directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "client/OVPassLogin.h"
#include "engine/platform/DataDirectory.h"
#include "foundation/prefs/PrefsAES.h"
#include "game/Bar.h"
#include "game/CookHearth.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/data/money/MoneyServices.h"
#include "game/upgrade/UpgradeServices.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScratchDirectory.h"
#include "support/ServicesProcess.h"
#include "ui/controller/UIController.h"

namespace app {
namespace {

std::string ScriptFile(const char* name) {
  return (std::filesystem::path(BISTRO_SOURCE_ASSETS).parent_path() / "tests/app/script" / name).string();
}

class TVSessionScriptTest : public testing::Test {
 protected:
  void SetUp() override {
    previousData = engine::DataDirectory::Path();
    engine::DataDirectory::Set(data.Path());
  }
  void TearDown() override {
    session.reset();
    engine::DataDirectory::Set(previousData);
  }

  int Run(std::vector<std::string_view> args) {
    session.reset();
    store.Reopen();  // as a new process finds it
    session = std::make_unique<GameSession>(CommandLine::Parse(args));
    std::ostringstream out;
    const int status = session->Run(out);
    printed = out.str();
    return status;
  }

  game::Restaurant& Restaurant(std::size_t index) { return *session->controller().restaurants.at(index); }

  test::ScopedLanguage language{foundation::LanguageEnum::en};
  test::ScopedPreferenceStore store;
  test::ScratchDirectory data;
  std::filesystem::path previousData;
  std::unique_ptr<GameSession> session;
  std::string printed;
};

TEST_F(TVSessionScriptTest, ARemoteAlonePlaysTheFirstHalfHourAndTheReturnAnHourLater) {
  const std::string first = ScriptFile("tv-first-half-hour.script");
  ASSERT_EQ(Run({"--headless", "--quiet", "--tv", "--seed", "1", "--script", first}), 0) << printed;
  EXPECT_TRUE(foundation::PrefsAES::GetBool(game::GameController::kFinishTutorialKey, false));
  game::Restaurant& american = Restaurant(0);
  EXPECT_GE(american.SpeedLevel(), 3);
  EXPECT_GE(american.GetCookHearthByIndex(0).GetFoodLevelByType(game::FoodType::Food1), 3) << "a dish bought";
  EXPECT_GE(american.GetCookHearthByIndex(0).ColorLevel(), 1) << "a chef's attribute bought";
  EXPECT_GE(american.Bar().FlavorLevel(), 1) << "a barman's attribute bought";
  ASSERT_NE(ui::UIController::Ins(), nullptr);
  EXPECT_GT(ui::UIController::Ins()->tipsCollected(), 0);
  EXPECT_FALSE(session->world().quitRequested()) << "no Back reached the main screen";
  EXPECT_FALSE(Restaurant(1).IsLock()) << "the second restaurant bought in play, from the takings";
  const double afterHalfHour = session->controller().MoneyServices().Value();
  for (const char* shot : {"01-tutorial", "03-speed", "05-dishes", "06-chef", "07-barman", "08-video", "10-gift-popup",
                           "11-tips", "14-second-restaurant", "14-second-restaurant-bought", "15-half-hour"})
    EXPECT_TRUE(std::filesystem::exists(std::string("tv-") + shot + ".png")) << shot;

  // An hour away: the earnings collected pay for the wine and the second restaurant's upgrades.
  const std::string back = ScriptFile("tv-return.script");
  ASSERT_EQ(Run({"--headless", "--quiet", "--tv", "--seed", "1", "--offline-seconds", "3600", "--script", back}), 0)
      << printed;
  EXPECT_GT(session->controller().MoneyServices().Value(), afterHalfHour) << printed;
  EXPECT_TRUE(Restaurant(0).Bar().IsUnlockWine2());
  EXPECT_GE(Restaurant(1).SpeedLevel(), 5);
  for (const char* shot : {"16-offline", "17-wine", "18-second-restaurant-upgrades", "19-second-restaurant"})
    EXPECT_TRUE(std::filesystem::exists(std::string("tv-") + shot + ".png")) << shot;
}

// The account dialog, the QR code, a house ad and the plate game, each opened and used by remote.
// The services roll no interstitial, so none comes between the script's keys; their more-games
// button tells the script when their settings hold.
TEST_F(TVSessionScriptTest, ARemoteAloneCreatesAnAccountAndUsesTheQRCodeTheHouseAdAndThePlateGame) {
  testsupport::ServicesProcess services(data / "services", R"({"hbTime": 60, "config": {"notouch_ad_rate": 0,
      "setting_ad_rate": 0, "unlock_restaurant_ad_rate": 0, "SupportFeedback": true, "SupportMoreGame": true}})");
  const std::string script = ScriptFile("tv-dialogs.script");
  ASSERT_EQ(Run({"--headless", "--quiet", "--tv", "--try-ads", "--fast-ads", "--skip-tutorial", "--seed", "1",
                 "--services", services.Url(), "--script", script}),
            0)
      << printed;
  EXPECT_EQ(GameClient::OVPassLogin::Username(), "qwerty") << "the account typed on the on-screen keyboard";
  for (const char* shot : {"01-keyboard", "02-account-created", "03-qr-code", "04-house-ad", "05-plate-game",
                           "06-plate-reward"})
    EXPECT_TRUE(std::filesystem::exists(std::string("tv-dialogs-") + shot + ".png")) << shot;
}

// The identity form after a visitor's login: the name from the keyboard's Chinese pages, the
// number with its X, sent and accepted by the services.
TEST_F(TVSessionScriptTest, ARemoteAloneFillsAndSendsTheIdentityFormOnTheKeyboardsChinesePages) {
  testsupport::ServicesProcess services(data / "services", R"({"hbTime": 60, "config": {"notouch_ad_rate": 0,
      "setting_ad_rate": 0, "unlock_restaurant_ad_rate": 0}})");
  const std::string script = ScriptFile("tv-identity.script");
  ASSERT_EQ(Run({"--headless", "--quiet", "--tv", "--skip-tutorial", "--seed", "1", "--services", services.Url(),
                 "--script", script}),
            0)
      << printed;
  EXPECT_TRUE(GameClient::OVPassLogin::isBindCard());
  for (const char* shot : {"01-chinese-keyboard", "02-number"})
    EXPECT_TRUE(std::filesystem::exists(std::string("tv-identity-") + shot + ".png")) << shot;
}

// A speed Buy the balance no longer covers keeps the focus, greyed, as a dish's button does;
// Enter on it buys nothing, and while the remote is used on it the list stays open. Left
// alone 5 s, the list closes and the focus goes back to its handle.
TEST_F(TVSessionScriptTest, AGreyedSpeedBuyKeepsTheFocusAndItsListWhileTheRemoteIsUsed) {
  const std::string file = (data / "greyed.script").string();
  std::ofstream script(file);
  script << "at 1 key Right\n"
            "at 1.3 expect-focus \"Main/SpeedList\"\n"
            "at 1.4 key Enter\n"
            "at 2 key Down\n"
            "at 2.3 expect-focus \"Main/SpeedList/Buy\"\n";
  for (int i = 0; i < 16; ++i) script << "at " << 2.4 + 0.25 * i << " key Enter\n";  // until the money runs out
  for (double at = 7; at < 14; at += 1.5) script << "at " << at << " key Enter\n";    // greyed: nothing bought
  script << "at 14 expect-focus \"Main/SpeedList/Buy\"\n"
            "at 20 key Right\n"
            "at 20.3 expect-focus \"Main/SeatsList\"\n";
  script.close();
  ASSERT_EQ(Run({"--headless", "--quiet", "--tv", "--skip-tutorial", "--seed", "1", "--script", file}), 0) << printed;
  game::Restaurant& american = Restaurant(0);
  EXPECT_GT(american.SpeedLevel(), 1);
  EXPECT_FALSE(session->controller().UpgradeServices().OfferSpeed(american.ID).AffordableWith(
      session->controller().MoneyServices().Value()))
      << "the last presses were on a greyed button";
}

// Up and down move between restaurants only while nothing is open; Back closes the open list,
// then, on the main screen, asks the host to quit (which ends the run).
TEST_F(TVSessionScriptTest, UpAndDownMoveTheCameraAndBackOnTheMainScreenQuits) {
  const std::string file = (data / "remote.script").string();
  std::ofstream(file) << "at 1 key Down\n"
                         "at 2 expect-text \"Main/Safe/Top/Name\" \"Italian Trattoria\"\n"
                         "at 2.1 key Up\n"
                         "at 3 expect-text \"Main/Safe/Top/Name\" \"American Diner\"\n"
                         "at 3.1 key Right\n"
                         "at 3.3 expect-focus \"Main/SpeedList\"\n"
                         "at 3.4 key Enter\n"
                         "at 4 key Down\n"
                         "at 4.3 expect-focus \"Main/SpeedList/Buy\"\n"
                         "at 4.4 key Back\n"
                         "at 4.7 expect-focus \"Main/SpeedList\"\n"
                         "at 4.8 expect-text \"Main/Safe/Top/Name\" \"American Diner\"\n"
                         "at 5 key Back\n"
                         "at 6 key Enter\n";
  Run({"--headless", "--quiet", "--tv", "--skip-tutorial", "--script", file});
  EXPECT_TRUE(session->world().quitRequested()) << printed;
  EXPECT_NE(printed.find("the run ended before the script did"), std::string::npos) << printed;
}

}  // namespace
}  // namespace app
