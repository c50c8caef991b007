/*
 * Tests the small shared widgets on a bare canvas by stepping a fixed-step clock and reading their
 * state between steps. Most of the checks are about timing: what is visible just before and just
 * after a limit, and what happens when a second request arrives while the first is still running.
 * The button test is about state changes instead, and the time formatting test needs no world but
 * borrows the process's time zone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "support/ScopedLanguage.h"
#include "ui/ModMenu.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/Black.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/TimeUtil.h"
#include "ui/widgets/TimerText.h"
#include "ui/widgets/WaitTip.h"

namespace ui {
namespace {

using engine::GameObject;

class CommonWidgetsTest : public ::testing::Test {
 protected:
  // The canvas comes first because the timer and button tests look it up by name as the parent of
  // their objects.
  CommonWidgetsTest() { world.CreateObject("Canvas").AddComponent<engine::UICanvas>(); }
  engine::World world;
  engine::FixedStepDriver loop{world};
};

TEST_F(CommonWidgetsTest, ACountdownOf125ShowsTwoMinutesFiveAndHidesWhenItRunsOut) {
  GameObject& o = world.CreateObject("Timer", world.Find("Canvas"));
  o.AddComponent<engine::RectTransform>();
  auto& text = o.AddComponent<engine::UIText>();
  auto& timer = o.AddComponent<TimerText>();
  timer.SetTimer(125);
  loop.RunFrames(1);
  EXPECT_EQ(text.content(), "02:05");
  EXPECT_TRUE(text.enabled());
  // With the frame above, 64.52 s have passed and 60.48 s are left, which reads "01:00": the
  // remainder is not rounded up.
  loop.RunFor(64.5);
  EXPECT_EQ(text.content(), "01:00");
  loop.RunFor(60.4);
  EXPECT_TRUE(text.enabled());  // 0.08 s left: still "00:00"
  EXPECT_EQ(text.content(), "00:00");
  loop.RunFor(0.2);
  EXPECT_FALSE(text.enabled());
  // There is no hours field, so minutes run past 59: 3725 = 62 * 60 + 5.
  EXPECT_EQ(TimerText::Format(3725), "62:05");
}

TEST_F(CommonWidgetsTest, ATipShownTwiceWithinASecondShowsOnlyTheSecondTextForTheFullTwoSeconds) {
  CommonTip::Show(world, "first");
  CommonTip* tip = CommonTip::Ins();
  ASSERT_NE(tip, nullptr);
  loop.RunFor(0.6);
  CommonTip::Show(world, "second");
  EXPECT_EQ(CommonTip::Ins(), tip) << "one tip, made once";
  EXPECT_EQ(tip->Content()->content(), "second");
  // This is 2.5 s after the first tip, whose own two seconds would be over, so the second call
  // must have restarted the time. Another 0.2 s makes 2.1 s for the second.
  loop.RunFor(1.9);
  EXPECT_TRUE(tip->showing());
  EXPECT_EQ(tip->Content()->content(), "second");
  loop.RunFor(0.2);
  EXPECT_FALSE(tip->showing());
}

TEST_F(CommonWidgetsTest, AShortWaitNeverShowsTheIndicatorAndALongOneFadesItIn) {
  WaitTip::Show(world);
  WaitTip* tip = WaitTip::Of(world);
  ASSERT_NE(tip, nullptr);
  float most = 0;
  for (int i = 0; i < 54; ++i) {  // 0.9 s of frames
    loop.RunFrames(1);
    // Keeps the highest value of all frames, so even a one-frame flash would be caught.
    most = std::max(most, tip->alpha());
  }
  WaitTip::Hide(world);
  // Runs well past the moment the indicator would have appeared, proving that hiding also cancels
  // the pending wait.
  loop.RunFor(1.5);
  EXPECT_EQ(most, 0);
  EXPECT_EQ(tip->alpha(), 0);
  EXPECT_FALSE(tip->gameObject().activeSelf());

  world.time().SetTimeScale(0);  // a paused game still shows it: the wait is in real time
  WaitTip::Show(world);
  loop.RunFor(0.95);
  EXPECT_EQ(tip->alpha(), 0);
  // Nothing shows at 0.95 s and it is fully opaque at 1.15 s, so the delay and the whole fade must
  // end between the two.
  loop.RunFor(0.2);
  EXPECT_FLOAT_EQ(tip->alpha(), 1);
  WaitTip::Hide(world);
  EXPECT_EQ(tip->alpha(), 0);
}

TEST_F(CommonWidgetsTest, ABaseButtonChangesItsLooksOnlyWhenItsStateChanges) {
  GameObject& o = world.CreateObject("Buy", world.Find("Canvas"));
  o.AddComponent<engine::RectTransform>();
  auto& image = o.AddComponent<engine::UIImage>("UI/Button");
  auto& button = o.AddComponent<engine::Button>();
  auto& caption = o.AddComponent<engine::UIText>("Buy");
  auto& base = o.AddComponent<BaseButton>();
  base.activeSprite = "UI/Button";
  base.inactiveSprite = "UI/Frame";
  base.buttonImage = &image;
  base.buttonText = &caption;
  // Blue is neither the active nor the inactive colour, so a needless repaint by the next call
  // would be noticed.
  caption.SetColor({0, 0, 1, 1});
  base.SetInteractable(true);  // already active: nothing changes
  EXPECT_EQ(caption.color(), (engine::Color{0, 0, 1, 1}));
  base.SetInteractable(false);
  // The button was never assigned to the widget, which must find it on its own object.
  EXPECT_FALSE(button.interactable());
  EXPECT_EQ(image.sprite().name, "UI/Frame");
  EXPECT_EQ(caption.color(), (engine::Color{1, 0, 0, 1}));
  base.SetInteractable(true);
  EXPECT_TRUE(button.interactable());
  EXPECT_EQ(image.sprite().name, "UI/Button");
  // The active look is a fixed white; the blue set earlier is not remembered.
  EXPECT_EQ(caption.color(), engine::Color::White());
}

TEST_F(CommonWidgetsTest, TheBlackOverlayEndsARunningFadeBeforeTheNextAndCallsBack) {
  std::vector<std::string> calls;
  Black::FadeIn(world, 0.5f, [&] { calls.push_back("first"); });
  ASSERT_NE(Black::Ins(), nullptr);
  // The overlay is opaque at once and then clears, ending inactive once the fade is over.
  EXPECT_FLOAT_EQ(Black::Ins()->alpha(), 1);
  loop.RunFor(0.2);
  Black::FadeIn(world, 0.5f, [&] { calls.push_back("second"); });
  // Only 0.2 s of the first 0.5 s have passed: the new call finishes the old fade early and runs
  // its callback before returning, so no caller is left waiting.
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  EXPECT_FLOAT_EQ(Black::Ins()->alpha(), 1);
  loop.RunFor(0.6);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(Black::Ins()->gameObject().activeSelf());
}

TEST(TimeUtilTest, FormatsUnixTimeWithTheDayAndTimeLetters) {
  const char* saved = std::getenv("TZ");
  // Copied because setenv() may invalidate the pointer that getenv() returned.
  const std::string old = saved ? saved : "";
  setenv("TZ", "UTC", 1);
  // Makes the C library take up the changed variable; the same is needed after restoring it.
  tzset();
  EXPECT_EQ(TimeUtil::FormatTime(1700000000), "2023-11-14 22:13:20");
  EXPECT_EQ(TimeUtil::FormatTime(0, "dd/MM/yyyy HH:mm"), "01/01/1970 00:00");
  // An unset variable and an empty one are different settings, so the original pointer decides
  // which to restore.
  if (saved) setenv("TZ", old.c_str(), 1);
  else unsetenv("TZ");
  tzset();
  EXPECT_GT(TimeUtil::Timestamp(), 1700000000);
}

}  // namespace
}  // namespace ui
