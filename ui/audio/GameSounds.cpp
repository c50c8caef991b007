#include "ui/audio/GameSounds.h"

#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/SoundSynth.h"

namespace ui {
namespace {

using engine::AudioClip;
using engine::SoundSynth;

float Note(int semitonesFromA4) { return SoundSynth::Note(semitonesFromA4); }

AudioClip ButtonDown() {  // a short click
  SoundSynth s(0.08f);
  s.Tone(1400, 0.0f, 0.03f, 0.35f, 80, 2, 0.001f);
  s.Noise(0.0f, 0.015f, 0.25f, 5);
  return s.Finish("");
}

AudioClip Tip() {  // two bright coin pings
  SoundSynth s(0.6f);
  s.Tone(Note(19), 0.0f, 0.35f, 0.5f, 9, 3);
  s.Tone(Note(26), 0.08f, 0.5f, 0.45f, 7, 3);
  return s.Finish("");
}

AudioClip Coin() {  // one small ping, quieter than a tip: it comes often
  SoundSynth s(0.3f);
  s.Tone(Note(24), 0.0f, 0.28f, 0.32f, 14, 3);
  return s.Finish("");
}

AudioClip Purchase() {  // the till: a click, then two rising pings over a soft chord
  SoundSynth s(0.7f);
  s.Noise(0.0f, 0.03f, 0.2f, 11);
  s.Tone(Note(15), 0.03f, 0.3f, 0.4f, 8, 3);
  s.Tone(Note(22), 0.12f, 0.5f, 0.4f, 6, 3);
  s.Tone(Note(3), 0.12f, 0.55f, 0.15f, 4, 2, 0.02f);
  s.Tone(Note(7), 0.12f, 0.55f, 0.12f, 4, 2, 0.02f);
  return s.Finish("");
}

AudioClip Unlock() {  // a rising major arpeggio with a sparkle at the top
  SoundSynth s(1.0f);
  const int steps[] = {3, 7, 10, 15};
  for (int i = 0; i < 4; ++i) s.Tone(Note(steps[i]), 0.09f * static_cast<float>(i), 0.5f, 0.32f, 5, 3);
  s.Tone(Note(27), 0.36f, 0.5f, 0.18f, 7, 1);
  s.Noise(0.36f, 0.2f, 0.04f, 13);
  return s.Finish("");
}

AudioClip SpeedUp() {  // a rising whoosh with a sparkle on top
  SoundSynth s(0.7f);
  s.Sweep(260, 1100, 0.0f, 0.45f, 0.45f);
  s.Noise(0.0f, 0.45f, 0.08f, 7);
  s.Tone(Note(27), 0.42f, 0.25f, 0.3f, 10, 2);
  s.Tone(Note(31), 0.5f, 0.2f, 0.25f, 12, 2);
  return s.Finish("");
}

AudioClip Seat() {  // a soft wooden knock
  SoundSynth s(0.2f);
  s.Sweep(240, 110, 0.0f, 0.12f, 0.6f);
  s.Noise(0.0f, 0.02f, 0.15f, 3);
  return s.Finish("");
}

AudioClip PopupOpen() {  // a soft upward bloop
  SoundSynth s(0.2f);
  s.Sweep(320, 720, 0.0f, 0.14f, 0.35f);
  return s.Finish("");
}

AudioClip PopupClose() {  // the same bloop going down
  SoundSynth s(0.2f);
  s.Sweep(680, 300, 0.0f, 0.13f, 0.3f);
  return s.Finish("");
}

AudioClip Reward() {  // a little fanfare: a quick arpeggio landing on a held chord
  SoundSynth s(1.4f);
  const int steps[] = {-2, 3, 7, 10};
  for (int i = 0; i < 4; ++i) s.Tone(Note(steps[i]), 0.08f * static_cast<float>(i), 0.3f, 0.28f, 6, 3);
  for (int tone : {3, 7, 10, 15}) s.Tone(Note(tone), 0.34f, 1.0f, 0.16f, 2.5f, 3, 0.01f);
  s.Noise(0.34f, 0.3f, 0.04f, 17);
  return s.Finish("");
}

AudioClip Error() {  // two low falling notes, soft rather than harsh
  SoundSynth s(0.45f);
  s.Tone(Note(-14), 0.0f, 0.18f, 0.4f, 6, 4);
  s.Tone(Note(-17), 0.17f, 0.26f, 0.4f, 6, 4);
  return s.Finish("");
}

// A light loop: bass on the beat, an arpeggio in eighths, a hat on the off-beats and a
// held pad. Every note ends inside its bar, so the end of the loop is silent and it joins
// its start without a click.
AudioClip Piece(float bpm, const std::vector<std::array<int, 3>>& chords, int seed) {
  constexpr float kLevel = 0.62f;  // music sits about 4 dB under the effects played over it
  const float beat = 60.0f / bpm;
  SoundSynth s(beat * 4 * static_cast<float>(chords.size()));
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const auto& chord = chords[bar];
    const float start = beat * 4 * static_cast<float>(bar);
    for (int b = 0; b < 4; ++b) {
      s.Tone(Note(chord[0] - 24), start + beat * static_cast<float>(b), beat * 0.9f, 0.32f * kLevel, 3, 2, 0.01f);
      s.Noise(start + beat * (static_cast<float>(b) + 0.5f), 0.04f, 0.05f * kLevel, static_cast<std::uint32_t>(seed + b));
    }
    for (int e = 0; e < 8; ++e) {
      const int step = (e + static_cast<int>(bar) * seed) % 4;
      const int tone = step == 3 ? chord[1] + 12 : chord[static_cast<std::size_t>(step % 3)];
      s.Tone(Note(tone), start + beat * 0.5f * static_cast<float>(e), beat * 0.48f, 0.18f * kLevel, 5, 3, 0.01f);
    }
    s.Tone(Note(chord[2] + 12), start, beat * 3.5f, 0.07f * kLevel, 0.6f, 1, 0.2f);
  }
  return s.Finish("");
}

// The chords as semitones from A4: C E G is {3, 7, 10}, A C E {0, 3, 7}, F A C {-4, 0, 3},
// G B D {-2, 2, 5}, D F A {-7, -4, 0}, G B♭ D {-2, 1, 5}, B♭ D F {1, 5, 8}, E G B {-5, -2, 2}.
AudioClip Cafe() { return Piece(104, {{3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}}, 1); }
AudioClip Stroll() { return Piece(92, {{-4, 0, 3}, {-2, 2, 5}, {-5, -2, 2}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {3, 7, 10}, {3, 7, 10}}, 3); }
AudioClip Evening() { return Piece(80, {{-4, 0, 3}, {-7, -4, 0}, {-2, 1, 5}, {3, 7, 10}, {-4, 0, 3}, {-7, -4, 0}, {1, 5, 8}, {3, 7, 10}}, 2); }

struct Entry {
  std::string_view path;
  AudioClip (*make)();
};

constexpr Entry kEffects[] = {
    {GameSounds::kButtonDown, ButtonDown}, {GameSounds::kTip, Tip},
    {GameSounds::kCoin, Coin},             {GameSounds::kPurchase, Purchase},
    {GameSounds::kUnlock, Unlock},         {GameSounds::kSpeedup, SpeedUp},
    {GameSounds::kSeat, Seat},             {GameSounds::kPopupOpen, PopupOpen},
    {GameSounds::kPopupClose, PopupClose}, {GameSounds::kReward, Reward},
    {GameSounds::kError, Error},
};
constexpr Entry kMusic[] = {
    {"Audio/Music/Cafe", Cafe},
    {"Audio/Music/Stroll", Stroll},
    {"Audio/Music/Evening", Evening},
};

template <std::size_t N>
std::vector<std::string> Paths(const Entry (&entries)[N]) {
  std::vector<std::string> paths;
  for (const Entry& e : entries) paths.emplace_back(e.path);
  return paths;
}

}  // namespace

void GameSounds::Install() {
  for (const Entry& e : kEffects) engine::AudioLibrary::Register(std::string(e.path), e.make);
  for (const Entry& e : kMusic) engine::AudioLibrary::Register(std::string(e.path), e.make);
}

const std::vector<std::string>& GameSounds::MusicList() {
  static const std::vector<std::string> list = Paths(kMusic);
  return list;
}

const std::vector<std::string>& GameSounds::EffectList() {
  static const std::vector<std::string> list = Paths(kEffects);
  return list;
}

}  // namespace ui
