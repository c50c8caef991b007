/*
 * Measures the samples of the game's sounds for length, loudness and clicks at their edges. Each
 * path from the effect and music lists is loaded through AudioLibrary after GameSounds::Install,
 * and its peaks are compared with limits on the 16-bit scale.
 */
#include "ui/audio/GameSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioLibrary.h"

namespace ui {
namespace {

// Samples are widened to int first, since the absolute value of -32768 does not fit in 16 bits. An
// empty clip gives 0.
int Peak(const engine::AudioClip& clip) {
  int peak = 0;
  for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// The loudest sample in the first or last `seconds` of the clip.
int EdgePeak(const engine::AudioClip& clip, float seconds, bool atEnd) {
  // At 44100 samples a second, 0.002 s would be 88 samples; a shorter clip is taken whole.
  const auto n = std::min(clip.samples.size(), static_cast<std::size_t>(seconds * static_cast<float>(clip.sampleRate)));
  int peak = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // Counts back from the last sample: in a clip of 100, i = 0 reads 99 and i = 1 reads 98.
    const std::size_t at = atEnd ? clip.samples.size() - 1 - i : i;
    peak = std::max(peak, std::abs(static_cast<int>(clip.samples[at])));
  }
  return peak;
}

TEST(GameSoundsTest, EveryEffectIsShortAudibleAndNeverClipped) {
  GameSounds::Install();
  GameSounds::Install();  // harmless twice
  // The exact count also keeps the loop below from passing over an empty list.
  ASSERT_EQ(GameSounds::EffectList().size(), 11u);
  for (const std::string& path : GameSounds::EffectList()) {
    const engine::AudioClip* clip = engine::AudioLibrary::Load(path);
    ASSERT_NE(clip, nullptr) << path;
    EXPECT_EQ(clip->name, path);
    EXPECT_GT(clip->length(), 0.05f) << path;
    EXPECT_LE(clip->length(), 1.5f) << path;
    EXPECT_GT(Peak(*clip), 8000) << path;
    EXPECT_LT(Peak(*clip), 32767) << path;
    EXPECT_LT(std::abs(clip->samples.front()), 100) << path << ": starts with a click";
    // The start may rise quickly, up to 12000 within half a millisecond, while the end must have
    // faded below 1500 for its last two.
    EXPECT_LT(EdgePeak(*clip, 0.0005f, false), 12000) << path << ": starts with a click";
    EXPECT_LT(EdgePeak(*clip, 0.002f, true), 1500) << path << ": ends with a click";
  }
  EXPECT_EQ(engine::AudioLibrary::Load("Audio/tip"), engine::AudioLibrary::Load("Audio/tip"));  // made once
}

TEST(GameSoundsTest, TheMusicLoopsAreCalmLoudEnoughAndJoinWithoutAClick) {
  GameSounds::Install();
  ASSERT_GE(GameSounds::MusicList().size(), 3u);
  for (const std::string& path : GameSounds::MusicList()) {
    const engine::AudioClip* clip = engine::AudioLibrary::Load(path);
    ASSERT_NE(clip, nullptr) << path;
    EXPECT_GT(clip->length(), 10.0f) << path;
    EXPECT_LE(clip->length(), 30.0f) << path;  // short loops keep start-up quick
    EXPECT_GT(Peak(*clip), 8000) << path;
    EXPECT_LT(Peak(*clip), 32767) << path;
    // Where the loop joins its start, both sides are near silence.
    EXPECT_LT(std::abs(clip->samples.front()), 100) << path;
    EXPECT_LT(EdgePeak(*clip, 0.001f, false), 1500) << path;
    // The limit is tighter than for an effect, 300 over 5 ms, because this end is followed at once
    // by the clip's own start.
    EXPECT_LT(EdgePeak(*clip, 0.005f, true), 300) << path;
  }
}

}  // namespace
}  // namespace ui
