/*
 * Checks AudioManager and its three players against a plain preference store. Volumes are stored
 * as text before the manager is built, because each player reads its own key at that moment;
 * changes made through a player are then looked up in the store again. The tests go on to the
 * music toggle, the silence during a video, missing clips and effects. They look at each player's
 * source for its volume, clip and play state.
 */
#include "ui/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PlainPreferenceStore.h"
#include "engine/time/FixedStepDriver.h"
#include "support/ScopedPlainPreferenceStore.h"
#include "ui/audio/GameSounds.h"
#include "ui/audio/SoundOnShow.h"

namespace ui {
namespace {

class AudioManagerTest : public ::testing::Test {
 protected:
  // Builds the scene's manager over whatever the store holds now.
  AudioManager& Make() {
    // Stored volumes must be in place before this call. Destroy the earlier manager and run a
    // frame before making another, as the tests here do.
    engine::GameObject& object = world.CreateObject("AudioManager");
    AudioManager& manager = object.AddComponent<AudioManager>();
    loop.RunFrames(1);  // Start plays the music
    return manager;
  }
  void Store(std::string_view key, std::string_view text) { settings.Store().SetString(key, text); }
  std::string Stored(std::string_view key) { return settings.Store().GetString(key); }
  // The music is picked at random, so a test can ask only whether the clip is one of the list, not
  // which one. No clip at all counts as no music.
  static bool IsMusic(const engine::AudioClip* clip) {
    const auto& list = GameSounds::MusicList();
    return clip != nullptr && std::find(list.begin(), list.end(), clip->name) != list.end();
  }

  // Declared first, so the store exists before the world and outlives every player in it.
  test::ScopedPlainPreferenceStore settings;
  engine::World world;
  engine::FixedStepDriver loop{world, 0.05f};
};

TEST_F(AudioManagerTest, EachPlayerReadsItsOwnStoredVolumeAndTheMusicStarts) {
  Store(AudioManager::kSfxVolumeKey, "0.25");
  AudioManager& manager = Make();
  EXPECT_EQ(AudioManager::Ins(), &manager);
  // One stored key must not leak into the others: the effects get 0.25 while music and voice stay
  // at 1.
  EXPECT_FLOAT_EQ(manager.MusicPlayer().Vol(), 1.0f);  // nothing stored: the default
  EXPECT_FLOAT_EQ(manager.SfxPlayer().Vol(), 0.25f);
  EXPECT_FLOAT_EQ(manager.SfxPlayer().Source().volume(), 0.25f);
  EXPECT_FLOAT_EQ(manager.VoicePlayer().Vol(), 1.0f);
  EXPECT_TRUE(manager.MusicPlayer().Source().loop());
  EXPECT_TRUE(manager.MusicPlayer().Source().isPlaying());
  EXPECT_TRUE(IsMusic(manager.MusicPlayer().Source().clip()));
  manager.gameObject().Destroy();
  loop.RunFrames(1);
  EXPECT_EQ(AudioManager::Ins(), nullptr);
}

TEST_F(AudioManagerTest, DamagedStoredVolumesReadAsTheDefaultWithAWarning) {
  // Each row holds the stored text, the volume expected from it and the number of warnings. Both
  // ends of the range 0 to 1 are valid. Text that is no number, not finite, outside the range or
  // followed by junk reads as 1 with one warning.
  const struct {
    const char* text;
    float vol;
    std::size_t warnings;
  } cases[] = {{"0.05", 0.05f, 0}, {"0", 0, 0},        {"1", 1, 0},     {"abc", 1, 1},  {"", 1, 1},
               {"nan", 1, 1},      {"-nan", 1, 1},     {"inf", 1, 1},   {"1.5", 1, 1},  {"-0.2", 1, 1},
               {"1e30", 1, 1},     {"0.5junk", 1, 1}};
  for (const auto& c : cases) {
    engine::GameObject& object = world.CreateObject("Player");
    Store("player_volume", c.text);
    // A new capture for each row starts the count at zero.
    engine::LogCapture log;
    const AudioPlayer& player = object.AddComponent<AudioPlayer>("player_volume");
    EXPECT_FLOAT_EQ(player.Vol(), c.vol) << '"' << c.text << '"';
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings) << '"' << c.text << '"';
    EXPECT_EQ(Stored("player_volume"), c.text) << "kept as found until the volume is set";
    object.Destroy();
    loop.RunFrames(1);
  }
  AudioPlayer& player = world.CreateObject("Player").AddComponent<AudioPlayer>("player_volume");
  // The store still holds "0.5junk" from the last row, so this player warns while it is built. The
  // capture starts after that and counts the one warning of the NaN.
  engine::LogCapture log;
  player.SetVol(std::nanf(""));
  EXPECT_FLOAT_EQ(player.Vol(), 1.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  player.SetVol(3);
  // A finite volume that is too high is cut to 1 before it is stored.
  EXPECT_EQ(Stored("player_volume"), "1");
}

TEST_F(AudioManagerTest, AStoredMusicVolumeOfAFewHundredthsShowsTheToggleOffAndAClickTurnsItFullOn) {
  Store(AudioManager::kMusicVolumeKey, "0.05");
  Store(AudioManager::kSfxVolumeKey, "0.5");
  AudioManager& manager = Make();
  EXPECT_FALSE(manager.MusicPlayer().IsOn());
  EXPECT_TRUE(manager.SfxPlayer().IsOn());
  manager.MusicPlayer().SetOn(!manager.MusicPlayer().IsOn());  // the toggle's click
  // Switching on goes to full volume, not back to the 0.05 that was stored.
  EXPECT_FLOAT_EQ(manager.MusicPlayer().Vol(), 1.0f);
  EXPECT_EQ(Stored(AudioManager::kMusicVolumeKey), "1");
  manager.SfxPlayer().SetOn(false);

  // Remembered across a restart.
  manager.gameObject().Destroy();
  loop.RunFrames(1);
  // The second manager reads from the reopened store, so the volumes must really have been saved
  // by the first.
  settings.Reopen();
  AudioManager& again = Make();
  EXPECT_TRUE(again.MusicPlayer().IsOn());
  EXPECT_FALSE(again.SfxPlayer().IsOn());
  EXPECT_FLOAT_EQ(again.SfxPlayer().Vol(), 0.0f);
}

TEST_F(AudioManagerTest, AVideoSilencesMusicThatWasOnAndGivesItBackAfterwards) {
  AudioManager& manager = Make();
  AudioPlayer& music = manager.MusicPlayer();
  manager.VideoPlayStart();
  EXPECT_TRUE(manager.musicIsOn);
  EXPECT_FLOAT_EQ(music.Vol(), 0.0f);
  EXPECT_FLOAT_EQ(music.Source().volume(), 0.0f);
  EXPECT_EQ(Stored(AudioManager::kMusicVolumeKey), "0");
  // The volume is already 0 by now. Taking musicIsOn from it again would record false, and the
  // music would stay silent after the video.
  manager.VideoPlayStart();  // a second start before the end keeps what the first saw
  EXPECT_TRUE(manager.musicIsOn);
  // With the source stopped, raising the volume alone would not be enough: the end of the video
  // has to start a piece again.
  music.Source().Stop();
  manager.VideoPlayCancel();
  EXPECT_FLOAT_EQ(music.Vol(), 1.0f);
  EXPECT_EQ(Stored(AudioManager::kMusicVolumeKey), "1");
  EXPECT_TRUE(music.Source().isPlaying());
  EXPECT_TRUE(IsMusic(music.Source().clip()));
}

TEST_F(AudioManagerTest, AVideoLeavesMusicThatWasOffOff) {
  // At 0.5 the effects player of the toggle test counts as on, yet a video treats music at 0.5 as
  // off and leaves its volume alone.
  for (const char* stored : {"0", "0.5"}) {
    Store(AudioManager::kMusicVolumeKey, stored);
    AudioManager& manager = Make();
    AudioPlayer& music = manager.MusicPlayer();
    const float before = music.Vol();
    manager.VideoPlayStart();
    EXPECT_FALSE(manager.musicIsOn) << stored;
    EXPECT_FLOAT_EQ(music.Vol(), before) << stored;
    manager.VideoPlayCancel();
    EXPECT_FLOAT_EQ(music.Vol(), before) << stored;
    EXPECT_EQ(Stored(AudioManager::kMusicVolumeKey), stored);
    // The old manager has to go before the next turn builds one over the next stored value.
    manager.gameObject().Destroy();
    loop.RunFrames(1);
  }
  Store(AudioManager::kMusicVolumeKey, "0");
  AudioManager& silent = Make();
  EXPECT_FALSE(silent.MusicPlayer().Source().isPlaying()) << "no music at volume 0";
  silent.VideoPlayCancel();  // an end without a start changes nothing
  EXPECT_FALSE(silent.MusicPlayer().Source().isPlaying());
}

TEST_F(AudioManagerTest, MissingClipsAreLoggedOnceAndSkipped) {
  AudioManager& manager = Make();
  engine::LogCapture log;
  manager.MusicList = {"Audio/Music/Gone", "Audio/Music/Cafe"};
  for (int i = 0; i < 5; ++i) {
    manager.MusicPlayer().Source().Stop();
    manager.PlayRandomMusic();
    ASSERT_NE(manager.MusicPlayer().Source().clip(), nullptr);
    EXPECT_EQ(manager.MusicPlayer().Source().clip()->name, "Audio/Music/Cafe");
    manager.SfxPlayer().Play("Audio/gone");
  }
  // Two names are missing, one piece of music and one effect. Each gives a single warning over the
  // five rounds.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
  manager.MusicList.clear();
  manager.PlayRandomMusic();  // an empty list plays nothing, and does not fail
}

TEST_F(AudioManagerTest, EffectsPlayOnTopAtTheirVolumeAndAShownObjectPlaysItsSound) {
  AudioManager& manager = Make();
  AudioManager::PlayEffect(GameSounds::kTip);
  AudioManager::PlayEffect(GameSounds::kCoin);
  engine::GameObject& popup = world.CreateObject("Popup");
  // Hidden before the component is added, so the sound comes from the two later changes to shown
  // and is expected exactly twice.
  popup.SetActive(false);
  popup.AddComponent<SoundOnShow>(std::string(GameSounds::kPopupOpen));
  popup.SetActive(true);
  popup.SetActive(false);
  popup.SetActive(true);
  const std::vector<std::string> expected = {"Audio/tip", "Audio/coin", "Audio/popup_open", "Audio/popup_open"};
  EXPECT_EQ(manager.SfxPlayer().Source().played(), expected);
  manager.SfxPlayer().SetOn(false);
  AudioManager::PlayEffect(GameSounds::kTip);  // silent at volume 0: not even started
  EXPECT_EQ(manager.SfxPlayer().Source().played(), expected);
  // Music stays what it was: effects never replace the looping piece.
  EXPECT_TRUE(IsMusic(manager.MusicPlayer().Source().clip()));
}

}  // namespace
}  // namespace ui
