/*
 * Drives the dialog stack of ModMenu, first through its own calls and then through the keyboard.
 * The fixture registers three small templates whose root carries a Recorder, and that component
 * writes the notices it gets into one list, so a whole sequence is compared at once. Warnings are
 * gathered beside it through a log sink. The keyboard tests open CommonPopup instead and send one
 * key per frame, then read the focus, the click counts and the stack depth.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/IUINotices.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIImage.h"
#include "support/ScopedLanguage.h"
#include "ui/ModMenu.h"
#include "ui/widgets/CommonPopup.h"
#include "ui/widgets/UIStyle.h"

namespace ui {
namespace {

using engine::GameObject;

// The templates build their Recorder without seeing the fixture, so the list is reached through
// this pointer. While it is null, notices are dropped.
std::vector<std::string>* g_notices = nullptr;

struct Recorder : engine::Component, engine::IUINotices {
  void Note(const std::string& what) const {
    if (g_notices) g_notices->push_back(gameObject().name() + " " + what);
  }
  void OnSpawned() override { Note("spawned"); }
  void OnDespawned() override { Note("despawned"); }
  void OnShow(const engine::UIArgs& args) override {
    // Arguments sent to these pages must be int, as any_cast throws on another type. An empty
    // argument gives plain "show", while 7 gives "show 7".
    Note(args.has_value() ? "show " + std::to_string(std::any_cast<int>(args)) : "show");
  }
  void OnClose() override { Note("close"); }
  void OnPause(bool covered) override { Note(covered ? "pause covered" : "pause"); }
  void OnResume(bool fromCover) override { Note(fromCover ? "resume from cover" : "resume"); }
};

class ModMenuTest : public ::testing::Test {
 protected:
  ModMenuTest() {
    g_notices = &notices;
    for (const char* name : {"A", "B", "C"})
      world.prefabs().Register(std::string("UI/") + name, [](GameObject& root) { root.AddComponent<Recorder>(); });
    // The sink captures this, so it has to be removed before the fixture goes. Lines below Warning
    // are dropped, which lets a test index the remaining ones from 0.
    sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warning) logged.emplace_back(line);
    });
  }
  ~ModMenuTest() override {
    engine::Log::RemoveSink(sink);
    // This body runs before the members are destroyed, and notices is destroyed before world. A
    // page despawned together with the world would otherwise write to a dead list.
    g_notices = nullptr;
  }
  void Key(engine::Key key) {
    engine::InputSystem::Of(world).PushKey(key);
    loop.RunFrames(1);
  }

  test::ScopedLanguage language{foundation::LanguageEnum::en};
  engine::World world;
  // Built from world, so it must stay declared after it.
  engine::FixedStepDriver loop{world};
  std::vector<std::string> notices;
  std::vector<std::string> logged;
  std::uint64_t sink = 0;
};

TEST_F(ModMenuTest, OverlaysCoversAndBackTellTheirDialogsInOrder) {
  engine::UIModule& menu = ModMenu::Of(world);
  menu.Overlay({"UI/A"}, 7);
  menu.Overlay({"UI/B"});
  menu.Cover({"UI/C"});
  EXPECT_FALSE(menu.Find("UI/A")->activeSelf());  // covered pages are hidden
  EXPECT_TRUE(menu.Back(true));
  EXPECT_TRUE(menu.Find("UI/A")->activeSelf());
  EXPECT_TRUE(menu.Back(false));
  EXPECT_TRUE(menu.Back(true));
  // Covering pauses from the top down, B before A, but uncovering resumes B alone, since A still
  // lies paused under it. Back(true) ends in a despawn, Back(false) just in a close.
  EXPECT_EQ(notices, (std::vector<std::string>{
                         "A spawned", "A show 7", "B spawned", "A pause", "B show",
                         "B pause covered", "A pause covered", "C spawned", "C show",
                         "C close", "C despawned", "B resume from cover", "B close",
                         "A resume", "A close", "A despawned"}));
  EXPECT_NE(menu.Find("UI/B"), nullptr) << "closed without destroying: kept for the next time";
  notices.clear();
  menu.Overlay({"UI/B"});
  // The kept instance is shown again, so there is no second "B spawned", and with nothing below it
  // on the stack no page is paused.
  EXPECT_EQ(notices, (std::vector<std::string>{"B show"}));
}

TEST_F(ModMenuTest, AnUnknownTemplateAndABackOnAnEmptyStackAreLoggedAndRefused) {
  engine::UIModule& menu = ModMenu::Of(world);
  EXPECT_FALSE(menu.Back());
  menu.Overlay({"UI/Nowhere"});
  EXPECT_EQ(menu.Spawn("UI/Nowhere"), nullptr);
  EXPECT_EQ(menu.depth(), 0u);
  ASSERT_GE(logged.size(), 3u);
  // The entries follow the order of the calls: the refused Back first, then the Overlay of the
  // unknown path.
  EXPECT_NE(logged[0].find("empty interface stack"), std::string::npos);
  EXPECT_NE(logged[1].find("UI/Nowhere"), std::string::npos);
}

TEST_F(ModMenuTest, ADialogIsDrivenByTheKeyboardAlone) {
  // A screen under the dialog, with a button of its own.
  GameObject& screen = world.CreateObject("Screen");
  screen.AddComponent<engine::UICanvas>();
  int below = 0;
  auto underneath = UIStyle::Button(screen, "Below", "Below", {0, 0}, {300, 100}).OnClick().Subscribe([&] { ++below; });

  engine::UIModule& menu = ModMenu::Of(world);
  menu.Overlay({CommonPopup::kPath});
  auto* popup = menu.Top()->GetComponent<CommonPopup>();
  int paid = 0, free = 0;
  popup->Init([&] { ++paid; }, "100", true, [&] { ++free; });
  loop.RunFrames(1);
  engine::FocusNavigator& focus = engine::UIEventSystem::Of(world).focus();
  auto focusedName = [&] { return focus.focused() ? focus.focused()->gameObject().name() : std::string("none"); };

  Key(engine::Key::Down);  // the first key focuses the top widget of the dialog
  EXPECT_EQ(focusedName(), "Close");
  Key(engine::Key::Down);
  EXPECT_EQ(focusedName(), "Free");
  Key(engine::Key::Left);
  EXPECT_EQ(focusedName(), "Paid");
  ASSERT_NE(focus.highlight(), nullptr);
  EXPECT_TRUE(focus.highlight()->activeInHierarchy());
  EXPECT_EQ(focus.highlight()->parent(), &focus.focused()->gameObject());
  Key(engine::Key::Left);  // nothing further left: the focus stays
  EXPECT_EQ(focusedName(), "Paid");
  Key(engine::Key::Enter);
  EXPECT_EQ(paid, 1);
  Key(engine::Key::Right);
  Key(engine::Key::Enter);
  EXPECT_EQ(free, 1);
  engine::InputSystem::Of(world).InjectTapAtScreen({270, 480});  // a tap on the button below the dialog
  engine::InputSystem::Of(world).InjectTapAtScreen({20, 900});   // and one on the dim beside the panel
  loop.RunFrames(1);
  // Neither tap gets through, and the one on the dim does not close the dialog. The same button
  // counts a press at the end of the test, so it is the open dialog that holds the tap back here.
  EXPECT_EQ(below, 0);
  EXPECT_EQ(menu.depth(), 1u);

  Key(engine::Key::Back);  // Escape closes the dialog
  EXPECT_EQ(menu.depth(), 0u);
  Key(engine::Key::Down);  // and the focus comes back to the screen below
  EXPECT_EQ(focusedName(), "Below");
  Key(engine::Key::Enter);
  EXPECT_EQ(below, 1);
  Key(engine::Key::Back);  // Back on the screen itself closes nothing and breaks nothing
  EXPECT_EQ(menu.depth(), 0u);
}

TEST_F(ModMenuTest, OneBackKeyClosesOneDialogEvenWithTwoOpen) {
  engine::UIModule& menu = ModMenu::Of(world);
  menu.Overlay({CommonPopup::kPath});
  // The same path opened twice makes two entries. If both popups answered one key press, the depth
  // would fall from 2 to 0 in a single frame.
  menu.Overlay({CommonPopup::kPath});
  EXPECT_EQ(menu.depth(), 2u);
  Key(engine::Key::Back);
  EXPECT_EQ(menu.depth(), 1u);
  Key(engine::Key::Back);
  EXPECT_EQ(menu.depth(), 0u);
}

}  // namespace
}  // namespace ui
