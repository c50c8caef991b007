/*
 * Turns the music off in one session and checks that a second one, started from the reopened
 * settings, stays silent.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "support/ScopedPlainPreferenceStore.h"
#include "support/ScopedPreferenceStore.h"
#include "ui/audio/AudioManager.h"

namespace app {
namespace {

TEST(GameSessionSoundTest, TheSceneHasMusicAndAToggledVolumeSurvivesARestart) {
  test::ScopedPreferenceStore progress;
  test::ScopedPlainPreferenceStore settings;
  {
    GameSession session(CommandLine::Parse({"--headless"}));
    session.RunFixed(0.1);
    ui::AudioManager* audio = ui::AudioManager::Ins();
    // The checks below go through this pointer, so a missing manager ends the test here.
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->MusicPlayer().Source().isPlaying());
    audio->MusicPlayer().SetOn(false);
    session.RunFixed(1.5);  // the settings file is kept written while the game runs
    settings.Store().WaitForWriteOut();
    // With nothing left unsaved, the reopened store must hold the new volume.
    EXPECT_FALSE(settings.Store().HasUnsavedChanges());
  }
  EXPECT_EQ(ui::AudioManager::Ins(), nullptr) << "gone with its scene";
  settings.Reopen();
  // Off is kept as a volume of zero, stored as text.
  EXPECT_EQ(settings.Store().GetString(ui::AudioManager::kMusicVolumeKey), "0");
  GameSession again(CommandLine::Parse({"--headless"}));
  again.RunFixed(0.1);
  // The second session makes a manager of its own, as the first one's is gone.
  ASSERT_NE(ui::AudioManager::Ins(), nullptr);
  EXPECT_FALSE(ui::AudioManager::Ins()->MusicPlayer().IsOn());
  EXPECT_FALSE(ui::AudioManager::Ins()->MusicPlayer().Source().isPlaying());
}

}  // namespace
}  // namespace app
