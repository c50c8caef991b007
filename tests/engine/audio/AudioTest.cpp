/*
 * Checks sound clips from synthesis through lookup to playback, without opening a sound card.
 * Clips are made in memory and then registered under a path or handed straight to a source. A
 * source without a device still follows the world's frames, so the end of a clip and the list of
 * what was played can be tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"

namespace engine {
namespace {

// Samples are widened to int first, so -32768 gives 32768, which 16 bits cannot hold. A clip
// without samples gives 0.
int Peak(const AudioClip& clip) {
  int peak = 0;
  for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

AudioClip Beep(float seconds) {
  SoundSynth s(seconds);
  s.Tone(880, 0, seconds, 0.5f, 2);
  return s.Finish("");
}

TEST(AudioLibraryTest, MakesEachRegisteredClipOnceAndLogsAMissingPathOnce) {
  int made = 0;
  AudioLibrary::Register("Test/beep", [&made] {
    ++made;
    return Beep(0.1f);
  });
  // This maker would give 0.5 s, so the length checked below tells which of the two was used.
  AudioLibrary::Register("Test/beep", [] { return Beep(0.5f); });  // the first maker stays
  EXPECT_TRUE(AudioLibrary::Contains("Test/beep"));
  const AudioClip* clip = AudioLibrary::Load("Test/beep");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "Test/beep");
  EXPECT_NEAR(clip->length(), 0.1f, 0.001f);
  EXPECT_EQ(AudioLibrary::Load("Test/beep"), clip);
  EXPECT_EQ(made, 1);

  LogCapture log;
  EXPECT_FALSE(AudioLibrary::Contains("Test/none"));
  EXPECT_EQ(AudioLibrary::Load("Test/none"), nullptr);
  EXPECT_EQ(AudioLibrary::Load("Test/none"), nullptr);
  // Two failed loads leave one warning, and asking with Contains adds none.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST(SoundSynthTest, ALoudMixIsScaledBelowFullLevelAndNotesFadeOut) {
  SoundSynth loud(0.2f);
  for (int i = 0; i < 6; ++i) loud.Tone(SoundSynth::Note(i), 0, 0.2f, 0.9f, 0);  // far above full level
  loud.Sweep(200, 900, 0.05f, 0.15f, 0.9f);
  const AudioClip clip = loud.Finish("loud");
  EXPECT_EQ(clip.sampleRate, SoundSynth::kRate);
  EXPECT_EQ(clip.samples.size(), static_cast<std::size_t>(0.2f * SoundSynth::kRate));
  // The tones add up to far more than full level, so the mix is scaled until its peak is 0.9 of
  // 32767, about 29490.
  EXPECT_NEAR(Peak(clip), 0.9 * 32767, 2);
  // Notes and sweeps start and end with a ramp, so neither end of the clip clicks.
  EXPECT_LT(std::abs(clip.samples.front()), 200);
  EXPECT_LT(std::abs(clip.samples.back()), 600);
  EXPECT_NEAR(SoundSynth::Note(12), 880.0f, 0.01f);
}

TEST(AudioClipTest, WavHeaderDescribesTheSamples) {
  AudioClip clip{"x", 22050, {0, 1000, -1000, 0}};
  const auto wav = clip.ToWav();
  // A header of 44 bytes, then four samples of two bytes each.
  ASSERT_EQ(wav.size(), 44u + 8u);
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVE", 4), 0);
  // The second sample starts two bytes into the data with its low byte first: 1000 & 0xFF is 232.
  EXPECT_EQ(wav[44 + 2], 1000 & 0xFF);
}

TEST(AudioSourceTest, WithoutADeviceItKeepsTimeAndRecordsWhatPlays) {
  ASSERT_FALSE(AudioDevice::isOpen());  // tests never open the sound card
  // The clips are declared before the world, so they outlive the sources that are given their
  // addresses.
  const AudioClip song = Beep(3.0f);
  AudioClip seat = Beep(0.2f);
  seat.name = "seat";
  AudioClip tip = Beep(0.3f);
  tip.name = "tip";
  World world;
  FixedStepDriver loop(world, 0.05f);
  auto& music = world.CreateObject("Music").AddComponent<AudioSource>();
  music.SetClip(&song);
  music.SetLoop(true);
  music.SetVolume(1.7f);
  // A volume above 1 is cut to 1.
  EXPECT_FLOAT_EQ(music.volume(), 1.0f);
  music.Play();
  auto& sfx = world.CreateObject("Sfx").AddComponent<AudioSource>();
  sfx.SetClip(&seat);
  sfx.Play();
  sfx.PlayOneShot(tip);
  // One second outlasts both effects, of 0.2 s and 0.3 s, but not the looping song of 3 s.
  loop.RunFor(1.0);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FALSE(sfx.isPlaying());  // a short clip has ended
  EXPECT_EQ(sfx.played(), (std::vector<std::string>{"seat", "tip"}));
  music.gameObject().SetActive(false);
  EXPECT_FALSE(music.isPlaying());
}

TEST(AudioDeviceTest, TheBackgroundHoldIsKeptWithoutADevice) {
  ASSERT_FALSE(AudioDevice::isOpen());
  AudioDevice::PauseAll(true);
  EXPECT_TRUE(AudioDevice::isPaused());  // a device opened now would start held
  // The hold is shared by the whole program, so it is released here and does not carry over into
  // later tests.
  AudioDevice::PauseAll(false);
  EXPECT_FALSE(AudioDevice::isPaused());
}

}  // namespace
}  // namespace engine
