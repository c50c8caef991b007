/*
 * Runs the tutorial's step machine with steps made up by the test, each writing to a shared log
 * when it is prepared and when it is tapped. Build() creates the scene, hands over the steps and
 * lets the first one come up; the tests then tap the finger, directly or by key, and let time pass
 * between taps. The log shows the order of events, while the stored finish flag and the visibility
 * of mask, finger and board show the outcome.
 */
#include "ui/tutorial/Tutorial.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Key.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIText.h"
#include "foundation/prefs/PrefsAES.h"
#include "game/GameController.h"
#include "game/scene/MenuScene.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedPreferenceStore.h"
#include "ui/tutorial/DarkHole.h"

namespace ui {
namespace {

// The step machine over steps of its own: each records its preparation and its tap.
class TutorialTest : public testing::Test {
 protected:
  // Makes one step per entry; false means its control cannot be found. Step i gets a rectangle at
  // x = 100 * i, so {true, true, false, true} gives rectangles at 0, 100 and 300 and none for the
  // third.
  void Build(std::vector<bool> found) {
    controller = &game::MenuScene::Build(world);
    std::vector<TutorialStep> steps;
    for (std::size_t i = 0; i < found.size(); ++i) {
      const bool here = found[i];
      const std::string key = "tutorial_" + std::to_string(i + 1);
      steps.push_back({key, [this, key] { log.push_back("prepare " + key); }, 0.3f,
                       [here, i]() -> std::optional<engine::Rect> {
                         // An empty result is how a step reports that its control is missing.
                         if (!here) return std::nullopt;
                         return engine::Rect{100.0f * static_cast<float>(i), 0, 50, 20};
                       },
                       [this, key] {
                         log.push_back("tap " + key);
                         // Every second step fails, in whichever test has one, to show that an
                         // exception from an action does not stop the tutorial.
                         if (key == "tutorial_2") throw std::runtime_error("money short");
                       }});
    }
    tutorial = &Tutorial::Build(world, *controller, std::move(steps));
    // Half a second is enough for the first step to be prepared and shown before a test looks at
    // it.
    loop.RunFor(0.5);
  }
  // Find() must reach hidden objects too, as the tests also use this to confirm that something is
  // not shown.
  bool Shown(const char* path) { return world.Find(path)->activeInHierarchy(); }
  bool Finished() { return foundation::PrefsAES::GetBool(game::GameController::kFinishTutorialKey, false); }

  // Language and store are declared ahead of the world, so they are in place when it is created
  // and are restored only after it is gone.
  test::ScopedLanguage language{foundation::LanguageEnum::en};
  test::ScopedPreferenceStore store;
  engine::World world;
  engine::FixedStepDriver loop{world};
  game::GameController* controller = nullptr;
  Tutorial* tutorial = nullptr;
  std::vector<std::string> log;
};

TEST_F(TutorialTest, OnlyTheFingersTapAdvancesAndAMissingControlIsPassedOver) {
  Build({true, true, false, true});
  EXPECT_TRUE(Shown("Tutorial/Mask") && Shown("Tutorial/Finger") && Shown("Tutorial/Board"));
  EXPECT_EQ(tutorial->text()->content(), "Tap here to raise your speed:\r\nchefs cook faster and guests arrive sooner!");
  const engine::Rect hole = tutorial->darkHole()->hole();
  // The first rectangle is 50 by 20 at the origin, so its centre is (25, 10). A hole widened to
  // the smallest size must keep that centre.
  EXPECT_EQ(hole.center(), (engine::Vec2{25, 10}));
  EXPECT_GE(hole.width, Tutorial::kSmallestHole);
  loop.RunFor(3);
  EXPECT_EQ(tutorial->stepIndex(), 0u) << "it waits for the finger";

  tutorial->finger()->Submit();
  loop.RunFor(0.5);
  tutorial->finger()->Submit();  // its action fails: logged, and the tutorial goes on
  loop.RunFor(1);
  EXPECT_EQ(tutorial->stepIndex(), 3u) << "the third step's control is missing";
  EXPECT_FALSE(Finished());
  tutorial->finger()->Submit();
  loop.RunFor(0.1);
  // The third step is prepared but never tapped: preparation comes before the search for the
  // control, which may depend on it.
  EXPECT_EQ(log, (std::vector<std::string>{"prepare tutorial_1", "tap tutorial_1", "prepare tutorial_2", "tap tutorial_2",
                                           "prepare tutorial_3", "prepare tutorial_4", "tap tutorial_4"}));
  EXPECT_TRUE(Finished());
  EXPECT_FALSE(tutorial->running());
  EXPECT_FALSE(Shown("Tutorial/Mask") || Shown("Tutorial/Finger") || Shown("Tutorial/Board"));
}

TEST_F(TutorialTest, TheFocusSitsOnTheFingerAndEnterTapsIt) {
  Build({true, true});
  engine::UIEventSystem& events = engine::UIEventSystem::Of(world);
  EXPECT_EQ(events.focus().focused(), tutorial->finger());
  events.KeyDown(engine::Key::Right);  // nowhere else to go
  EXPECT_EQ(events.focus().focused(), tutorial->finger());
  events.KeyDown(engine::Key::Enter);
  loop.RunFor(0.5);
  EXPECT_EQ(tutorial->stepIndex(), 1u);
  // This is the last step and its action throws, yet the tutorial must still be recorded as
  // finished.
  events.KeyDown(engine::Key::Enter);
  loop.RunFor(0.1);
  EXPECT_TRUE(Finished());
}

TEST_F(TutorialTest, AFinishedTutorialShowsNothing) {
  // Set before Build(), because the tutorial must find the flag when it is created; not even the
  // first preparation may run.
  foundation::PrefsAES::SetBool(game::GameController::kFinishTutorialKey, true);
  Build({true});
  EXPECT_FALSE(tutorial->running());
  EXPECT_FALSE(Shown("Tutorial/Mask") || Shown("Tutorial/Finger") || Shown("Tutorial/Board"));
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace ui
