#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"

namespace engine {
namespace {

TEST(AudioLibraryTest, TheGamesSoundsAreShortAndAudible) {
  const struct {
    std::string_view path;
    float maxSeconds;
  } cases[] = {{"Audio/tip", 1}, {"Audio/speedup", 1}, {"Audio/seat", 0.5f}, {"Audio/btndown", 0.2f},
               {"Audio/Music/Cafe", 40}, {"Audio/Music/Stroll", 40}};
  for (const auto& c : cases) {
    const AudioClip* clip = AudioLibrary::Load(c.path);
    ASSERT_NE(clip, nullptr) << c.path;
    EXPECT_EQ(clip->name, c.path);
    EXPECT_GT(clip->length(), 0.02f);
    EXPECT_LE(clip->length(), c.maxSeconds);
    int peak = 0;
    for (std::int16_t s : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000) << c.path;
    EXPECT_LT(peak, 32767) << c.path;  // never clipped
  }
  for (std::string_view music : AudioLibrary::MusicList()) EXPECT_TRUE(AudioLibrary::Contains(music));
  EXPECT_EQ(AudioLibrary::Load("Audio/tip"), AudioLibrary::Load("Audio/tip"));  // made once
  LogCapture log;
  EXPECT_EQ(AudioLibrary::Load("Audio/none"), nullptr);
  EXPECT_EQ(AudioLibrary::Load("Audio/none"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST(AudioClipTest, WavHeaderDescribesTheSamples) {
  AudioClip clip{"x", 22050, {0, 1000, -1000, 0}};
  const auto wav = clip.ToWav();
  ASSERT_EQ(wav.size(), 44u + 8u);
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVE", 4), 0);
  EXPECT_EQ(wav[44 + 2], 1000 & 0xFF);
}

TEST(AudioSourceTest, WithoutADeviceItKeepsTimeAndRecordsWhatPlays) {
  ASSERT_FALSE(AudioDevice::isOpen());  // tests never open the sound card
  World world;
  FixedStepDriver loop(world, 0.05f);
  auto& music = world.CreateObject("Music").AddComponent<AudioSource>();
  music.SetClip(AudioLibrary::Load("Audio/Music/Cafe"));
  music.SetLoop(true);
  music.SetVolume(1.7f);
  EXPECT_FLOAT_EQ(music.volume(), 1.0f);
  music.Play();
  auto& sfx = world.CreateObject("Sfx").AddComponent<AudioSource>();
  sfx.SetClip(AudioLibrary::Load("Audio/seat"));
  sfx.Play();
  sfx.PlayOneShot(*AudioLibrary::Load("Audio/tip"));
  loop.RunFor(1.0);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FALSE(sfx.isPlaying());  // a short clip has ended
  EXPECT_EQ(sfx.played(), (std::vector<std::string>{"Audio/seat", "Audio/tip"}));
  music.gameObject().SetActive(false);
  EXPECT_FALSE(music.isPlaying());
}

}  // namespace
}  // namespace engine
