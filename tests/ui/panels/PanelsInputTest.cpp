#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/GlyphCache.h"
#include "engine/display/Graphics.h"
#include "engine/render/PngFile.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/FocusNavigator.h"
#include "game/Bar.h"
#include "game/art/ArtCatalog.h"
#include "game/CookHearth.h"
#include "support/PanelFixture.h"
#include "ui/panels/BarManPopup.h"
#include "ui/panels/ChefPopup.h"
#include "ui/panels/FoodItem.h"
#include "ui/panels/FoodPage.h"
#include "ui/panels/FoodPopup.h"
#include "ui/panels/WinePopup.h"
#include "ui/tv/TVRemote.h"

namespace ui {
namespace {

class PanelsInputTest : public test::PanelFixture {
 protected:
  // Presses key until the focus is on want (at most tries times); true when it got there.
  bool KeyUntil(engine::Key key, const engine::Selectable* want, int tries = 10) {
    for (int i = 0; i < tries && Focused() != want; ++i) Key(key);
    return Focused() == want;
  }
};

TEST_F(PanelsInputTest, TheKeyboardAloneOpensTheFoodPanelBuysADishPagesAndGoesBack) {
  SetMoney(1e15);
  UpgradeDownList& list = *foods->downList;
  engine::UIEventSystem::Of(world).focus().Focus(list.handle.get(), true);
  Key(engine::Key::Enter);
  loop.RunFor(0.4);
  ASSERT_TRUE(list.IsOpen());
  ASSERT_TRUE(KeyUntil(engine::Key::Left, list.body->Find("Open")->GetComponent<engine::Button>(), 2));
  Key(engine::Key::Enter);
  loop.RunFor(0.4);
  ASSERT_NE(Menu().Top(), nullptr);
  FoodPopup* popup = Menu().Top()->GetComponent<FoodPopup>();
  ASSERT_NE(popup, nullptr);

  // The first key takes the focus into the panel; left from there reaches dish 1's
  // upgrade button, and Enter buys.
  FoodItem& food1 = *popup->CurrentPage()->foodItems[0];
  const int level = First().GetCookHearthByIndex(0).GetFoodLevelByType(game::FoodType::Food1);
  Key(engine::Key::Down);
  ASSERT_TRUE(KeyUntil(engine::Key::Left, food1.upgradeButton->button(), 3));
  Key(engine::Key::Enter);
  EXPECT_EQ(First().GetCookHearthByIndex(0).GetFoodLevelByType(game::FoodType::Food1), level + 1);

  // Right moves on to the next chef's page, which comes into view.
  ASSERT_TRUE(KeyUntil(engine::Key::Right, popup->rightArrow.get(), 4));
  Key(engine::Key::Enter);
  loop.RunFor(0.4);
  EXPECT_EQ(popup->currentIndex(), 1);
  Key(engine::Key::Back);
  EXPECT_EQ(Menu().Top(), nullptr);
}

// By remote, the last purchase of a dish takes its button away: the focus goes to the next
// dish's button (now for sale), not to the panel's close control, nearer as that may be.
TEST_F(PanelsInputTest, ARemotesFocusLeavesADishAtItsMaximumForTheNextDishNotTheClose) {
  engine::FocusNavigator& focus = engine::UIEventSystem::Of(world).focus();
  TVRemote::SetRemoteRules(focus, true);
  SetMoney(1e15);
  FoodPopup* popup = FoodPopup::ShowChef(world, First(), 0);
  loop.RunFor(0.4);
  FoodItem& food1 = *popup->CurrentPage()->foodItems[0];
  FoodItem& food2 = *popup->CurrentPage()->foodItems[1];
  game::CookHearth& chef = First().GetCookHearthByIndex(0);
  const int max = chef.CookHearthConfigs().GetMaxLevelByFoodType(game::FoodType::Food1);
  for (int level = chef.GetFoodLevelByType(game::FoodType::Food1); level < max; ++level) {
    focus.Focus((level == 0 ? food1.unlockButton : food1.upgradeButton)->button(), true);
    Key(engine::Key::Enter);
    focus.Keep();  // as the remote does every frame
  }
  ASSERT_EQ(chef.GetFoodLevelByType(game::FoodType::Food1), max);
  ASSERT_NE(Focused(), nullptr);
  EXPECT_EQ(Focused(), food2.unlockButton->button()) << "on " << Focused()->gameObject().name();
  TVRemote::SetRemoteRules(focus, false);
}

// Every panel drawn headless in English and in Chinese, written as PNGs for a look.
TEST_F(PanelsInputTest, EveryPanelIsDrawnInEnglishAndChinese) {
  engine::GraphicsOptions options;
  options.headless = true;
  options.art = &game::ArtCatalog::Book();
  options.atlasSize = 8192;  // the whole game's art and the interface's at once
  engine::Graphics graphics(world, options);
  First().GetCookHearthByIndex(1).Unlock();
  First().Bar().Unlock();
  SetMoney(3e5);
  const std::filesystem::path dir = std::filesystem::current_path();
  for (const foundation::LanguageEnum lang : {foundation::LanguageEnum::en, foundation::LanguageEnum::zh}) {
    test::ScopedLanguage inLanguage(lang);
    const std::string suffix = lang == foundation::LanguageEnum::en ? "en" : "zh";
    // Built anew in each language, as a restart after a change of language does.
    for (const char* path : {FoodPopup::kPath, ChefPopup::kPath, BarManPopup::kPath, WinePopup::kPath})
      if (engine::GameObject* old = Menu().Find(path)) world.Destroy(*old);
    loop.RunFrames(1);
    BuildLists();
    const auto shoot = [&](const std::string& name) {
      loop.RunFor(0.5);
      const engine::Image shot = engine::Screenshot::Capture(world, &graphics.art(), &graphics.text(), 1080, 1920);
      ASSERT_TRUE(engine::PngFile::Write(shot, dir / ("panels-" + name + "-" + suffix + ".png")));
      while (Menu().Top()) Menu().Back(false);
    };
    speed->downList->Open();
    foods->downList->Open();
    shoot("lists");
    FoodPopup::ShowChef(world, First(), 0);
    shoot("food");
    FoodPopup::ShowChef(world, First(), 2);
    shoot("food-locked");
    ChefPopup::Show(world, First().ID, 0);
    shoot("chef");
    BarManPopup::Show(world, First().ID);
    shoot("barman");
    WinePopup::Show(world, First());
    shoot("wine");
    ASSERT_TRUE(std::filesystem::exists(dir / ("panels-wine-" + suffix + ".png")));
  }
}

}  // namespace
}  // namespace ui
