/*
 * Runs the real menu scene long enough to produce figures, then opens the statistics page with
 * remote keys alone and compares its labels with the game's own counters. Expected texts are built
 * with the same formatting functions the page's figures should use, so the checks cover which
 * value is shown, not how numbers are spelt. The duration and date texts have a test of their own
 * with fixed inputs.
 */
#include "ui/stats/StatisticsPage.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEventSystem.h"
#include "foundation/localization/LString.h"
#include "foundation/prefs/PrefsAES.h"
#include "game/GameController.h"
#include "game/data/money/CurrencyTool.h"
#include "game/scene/MenuScene.h"
#include "game/stats/GameStatistics.h"
#include "support/ScopedPreferenceStore.h"
#include "ui/settings/SettingPopup.h"
#include "ui/settings/SettingsFixture.h"

namespace ui {
namespace {

class StatisticsPageTest : public SettingsFixture {
 protected:
  // The store member is constructed before this body runs, so the flag lands in the scoped store
  // and is in place before any scene is built.
  StatisticsPageTest() { foundation::PrefsAES::SetBool(game::GameController::kFinishTutorialKey, true); }

  // The key is only queued by PushKey(); the frame is what delivers it.
  void Key(engine::Key key) {
    engine::InputSystem::Of(world).PushKey(key);
    Frames(1);
  }
  std::string Focused() {
    engine::Selectable* s = engine::UIEventSystem::Of(world).focus().focused();
    return s ? s->gameObject().name() : std::string("none");
  }

  test::ScopedPreferenceStore store;
};

// The whole way by remote: the settings panel's statistics button, the figures of the
// session in the money format, and Back to the panel.
TEST_F(StatisticsPageTest, OpensFromTheSettingsPanelByRemoteShowsTheFiguresAndBackCloses) {
  game::MenuScene::Build(world);
  MakeAudio();
  Frames(60 * 40);  // forty seconds of play
  const game::GameStatistics& stats = *game::GameStatistics::Of(world);
  // Stops here if nothing was eaten, since comparing a page of zeros would prove little.
  ASSERT_GT(stats.ItemsEaten(), 0);

  SettingPopup::Show(world);
  Frames(1);
  engine::GameObject& panel = *Menu().Top();
  // The remote reaches the button from its neighbours in the row.
  engine::FocusNavigator& focus = engine::UIEventSystem::Of(world).focus();
  // Focus is placed on the neighbour by hand, so the single Left press tests the link between the
  // two buttons and not the route to the row.
  focus.Focus(panel.Find("Panel/Facebook")->GetComponent<engine::Selectable>(), true);
  Key(engine::Key::Left);
  ASSERT_EQ(Focused(), "Statistics");
  Key(engine::Key::Enter);
  engine::GameObject* page = Menu().Top();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->GetComponent<StatisticsPage>(), nullptr);

  EXPECT_EQ(TextAt(*page, "Panel/Title/Label"), "Statistics");
  EXPECT_EQ(TextAt(*page, "Panel/stat_items_eaten"), "Items eaten");
  // No frame passes between reading the counter and reading the label, so both describe the same
  // moment.
  EXPECT_EQ(TextAt(*page, "Panel/stat_items_eaten Value"),
            game::CurrencyTool::CurrencyFormat(static_cast<double>(stats.ItemsEaten()), "F1", true));
  EXPECT_EQ(TextAt(*page, "Panel/stat_money_earned Value"), game::CurrencyTool::CurrencyFormat(stats.MoneyEarned(), "F1", true));
  EXPECT_EQ(TextAt(*page, "Panel/Opened american"), "Opened " + StatisticsPage::DateText(stats.Restaurants()[0].opened->Value()));
  EXPECT_EQ(TextAt(*page, "Panel/Opened italian"), "Not open yet");
  // The figures follow the game while the page is open.
  const std::int64_t before = stats.ItemsEaten();
  Frames(60 * 20);
  // Requires the counter to have moved; otherwise a page that never refreshed could still match.
  ASSERT_GT(stats.ItemsEaten(), before);
  EXPECT_EQ(TextAt(*page, "Panel/stat_items_eaten Value"),
            game::CurrencyTool::CurrencyFormat(static_cast<double>(stats.ItemsEaten()), "F1", true));

  Key(engine::Key::Back);
  Frames(1);
  EXPECT_EQ(Menu().Top(), &panel) << "Back closes the page and leaves the panel";
}

TEST_F(StatisticsPageTest, TimePlayedReadsInHoursAndMinutes) {
  EXPECT_EQ(StatisticsPage::DurationText(0), "0 h 0 min");
  // The 59 spare seconds are dropped, not rounded up: 12359 s is 3 h 25 min, not 26.
  EXPECT_EQ(StatisticsPage::DurationText(3 * 3600 + 25 * 60 + 59), "3 h 25 min");
  // Zero stands for no date and gives a dash instead of the first day of 1970.
  EXPECT_EQ(StatisticsPage::DateText(0), "-");
}

}  // namespace
}  // namespace ui
