/*
 * Checks the settings panel against a fake platform and a real audio manager. The tests press the
 * panel's controls and look at the other end: the players' volumes, the preference store, the list
 * of host calls or the window's pending request. In the other direction they change the platform's
 * fields, fire its change event and watch widgets appear or vanish. Dialogs open and close through
 * the menu, so a frame is run after showing one before its contents are used.
 */
#include "ui/settings/SettingPopup.h"

#include "engine/display/WindowControl.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "ui/settings/SettingsFixture.h"
#include "ui/audio/AudioPlayer.h"
#include "ui/settings/GToggle.h"

namespace ui {
namespace {

class SettingPopupTest : public SettingsFixture {
 protected:
  // Opens the panel as the main screen's settings control does, and lets it start.
  engine::GameObject& Open() {
    SettingPopup::Show(world);
    Frames(1);
    engine::GameObject* panel = Menu().Top();
    EXPECT_NE(panel, nullptr);
    EXPECT_NE(panel->GetComponent<SettingPopup>(), nullptr);
    return *panel;
  }
  // The toggle sits on the Switch child of a tile, so "Music" resolves to "Panel/Music/Switch".
  static GToggle& Toggle(engine::GameObject& panel, const char* tile) {
    return *panel.Find(std::string("Panel/") + tile + "/Switch")->GetComponent<GToggle>();
  }
  static engine::GameObject& Child(engine::GameObject& panel, const char* name) {
    return *panel.Find(std::string("Panel/") + name);
  }
};

TEST_F(SettingPopupTest, AStoredMusicVolumeOf005ShowsTheMusicOffAndAClickTurnsItFullyOn) {
  // Must come before MakeAudio(), since the manager takes its volumes from what the store holds
  // when it is created.
  settings.Store().SetString(AudioManager::kMusicVolumeKey, "0.05");
  AudioManager& audio = MakeAudio();
  engine::GameObject& panel = Open();
  GToggle& music = Toggle(panel, "Music");
  GToggle& sfx = Toggle(panel, "Sfx");
  // A stored 0.05 is above zero yet counts as off, while the effects volume, which has no stored
  // value, counts as on.
  EXPECT_FALSE(music.IsOn());
  EXPECT_TRUE(sfx.IsOn());
  EXPECT_FALSE(music.OnImg->activeSelf());
  EXPECT_TRUE(music.OffImg->activeSelf());

  music.OnPointerDown({});  // a press is enough
  EXPECT_TRUE(music.IsOn());
  // Turning on goes to full volume and does not return to the earlier 0.05.
  EXPECT_FLOAT_EQ(audio.MusicPlayer().Vol(), 1.0f);
  EXPECT_EQ(settings.Store().GetString(AudioManager::kMusicVolumeKey), "1");
  sfx.Submit();  // Enter on the focused switch
  EXPECT_FALSE(sfx.IsOn());
  EXPECT_FLOAT_EQ(audio.SfxPlayer().Vol(), 0.0f);
  EXPECT_EQ(settings.Store().GetString(AudioManager::kSfxVolumeKey), "0");

  // Shown again, the switches read the players anew.
  audio.MusicPlayer().SetVol(0);
  // The references taken at the first opening are used again below, so this way of going back must
  // keep the panel object alive.
  Menu().Back(false);
  SettingPopup::Show(world);
  Frames(1);
  EXPECT_FALSE(music.IsOn());
  EXPECT_FALSE(sfx.IsOn());
}

TEST_F(SettingPopupTest, FeedbackEnabledAfterThePanelOpenedShowsTheButtonWithoutReopening) {
  MakeAudio();
  engine::GameObject& panel = Open();
  engine::GameObject& feedback = Child(panel, "Feedback");
  EXPECT_FALSE(feedback.activeSelf());
  platform->feedback = true;
  // The fake does not announce a changed field by itself; firing the event is what makes the open
  // panel ask again.
  platform->changed.Invoke();
  EXPECT_TRUE(feedback.activeSelf());
  feedback.GetComponent<engine::Button>()->Submit();
  EXPECT_EQ(platform->calls, (std::vector<std::string>{"feedback"}));
  platform->feedback = false;
  platform->changed.Invoke();
  EXPECT_FALSE(feedback.activeSelf());
}

TEST_F(SettingPopupTest, TheOtherWidgetsFollowTheConfigurationAndCallTheHost) {
  MakeAudio();
  engine::GameObject& panel = Open();
  engine::GameObject& more = Child(panel, "MoreGame");
  EXPECT_FALSE(more.activeSelf());
  platform->moreGame = true;
  platform->changed.Invoke();
  ASSERT_TRUE(more.activeSelf());
  more.GetComponent<engine::Button>()->Submit();
  Child(panel, "Facebook").GetComponent<engine::Button>()->Submit();
  // The list is compared whole, so it also proves the order of the calls and that neither press
  // reached the host twice.
  EXPECT_EQ(platform->calls, (std::vector<std::string>{"moreGame", "sns Facebook"}));
  EXPECT_EQ(TextAt(panel, "Panel/Version"), "1.2.3");
}

TEST_F(SettingPopupTest, ClosingOffersAnInterstitialByChanceWithTheMusicMutedWhileItShows) {
  AudioManager& audio = MakeAudio();
  platform->adRate = 0;
  engine::GameObject& panel = Open();
  Child(panel, "Close").GetComponent<engine::Button>()->Submit();
  Frames(1);
  EXPECT_FALSE(Menu().IsShown(panel));
  EXPECT_TRUE(platform->calls.empty()) << "a rate of 0 never shows one";

  // The rate is changed before the second closing, the moment at which the chance is drawn.
  platform->adRate = 1;
  Open();
  engine::InputSystem::Of(world).PushKey(engine::Key::Back);  // the Back key closes it too
  Frames(1);
  EXPECT_EQ(Menu().depth(), 0u);
  ASSERT_EQ(platform->calls, (std::vector<std::string>{"inter"}));
  // The fake only stored the two callbacks, so the test plays the host: the music is muted when
  // the advert starts, not when it is requested.
  platform->interStart();
  EXPECT_TRUE(audio.MusicPlayer().Source().mute());
  platform->interFinish();
  EXPECT_FALSE(audio.MusicPlayer().Source().mute());
  EXPECT_FLOAT_EQ(audio.MusicPlayer().Vol(), 1.0f) << "the stored volume is left alone";
}

TEST_F(SettingPopupTest, TheChanceRuleDrawsBelowTheRate) {
  // With 1000 draws at 0.5 about 500 succeed, with a standard deviation near 16. The bounds lie
  // more than six deviations away, so bad luck will practically never fail this.
  int shown = 0;
  for (int i = 0; i < 1000; ++i) shown += SettingPopup::Draw(0.5f) ? 1 : 0;
  EXPECT_GT(shown, 400);
  EXPECT_LT(shown, 600);
  // A rate of 0 must refuse even a draw of exactly 0, hence a strict comparison.
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(SettingPopup::Draw(0));
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

class SettingPopupWindowTest : public SettingsFixture {};

// The full-screen switch is there only with a desktop window, and asks it for the other state.
TEST_F(SettingPopupWindowTest, TheFullScreenButtonAsksTheWindowForTheOtherState) {
  MakeAudio();
  SettingPopup::Show(world);
  Frames(1);
  EXPECT_FALSE(Menu().Top()->Find("Panel/FullScreen")->activeSelf()) << "headless: no window to fill the screen";
  // The panel was built without a window, so it is closed and shown again once the window state
  // has been reported.
  Menu().Back(true);
  Frames(1);

  engine::WindowControl& window = engine::WindowControl::Of(world);
  // The first argument says that there is a window, the second whether it fills the screen.
  window.Follow(true, false);
  SettingPopup::Show(world);
  Frames(1);
  engine::GameObject& button = *Menu().Top()->Find("Panel/FullScreen");
  ASSERT_TRUE(button.activeSelf());
  button.GetComponent<engine::Button>()->Submit();
  // The press only leaves a request behind. The state changes when Follow() reports it, which is
  // why the second press, after Follow(true, true), asks for false.
  EXPECT_EQ(window.TakeRequest(), std::optional<bool>(true));
  window.Follow(true, true);
  button.GetComponent<engine::Button>()->Submit();
  EXPECT_EQ(window.TakeRequest(), std::optional<bool>(false));
}

}  // namespace
}  // namespace ui
