#include "engine/audio/AudioLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kRate = 22050;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// A mono mix buffer in floats, written into by the instruments below.
struct Track {
  std::vector<float> mix;
  explicit Track(float seconds) : mix(static_cast<std::size_t>(seconds * kRate), 0.0f) {}

  // A note: frequency in Hz, start and length in seconds, with a soft attack and a decay.
  void Tone(float hz, float start, float length, float gain, float decay, int harmonics = 1, float attack = 0.005f) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
      const float t = static_cast<float>(i) / kRate;
      const float env = std::min(1.0f, t / attack) * std::exp(-t * decay) * std::min(1.0f, (length - t) / 0.01f);
      float v = 0;
      for (int h = 1; h <= harmonics; ++h) v += std::sin(kTau * hz * static_cast<float>(h) * t) / static_cast<float>(h * h);
      mix[first + i] += v * env * gain;
    }
  }
  // A pitch sweep from one frequency to another.
  void Sweep(float fromHz, float toHz, float start, float length, float gain) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    float phase = 0;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
      const float k = static_cast<float>(i) / static_cast<float>(count);
      const float hz = fromHz * std::pow(toHz / fromHz, k);
      phase += kTau * hz / kRate;
      const float env = std::min(1.0f, k * 20) * (1 - k * 0.7f);
      mix[first + i] += (std::sin(phase) + 0.3f * std::sin(2 * phase)) * env * gain;
    }
  }
  // A short burst of noise (clicks, hats), fading out.
  void Noise(float start, float length, float gain, std::uint32_t seed = 1) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    std::uint32_t s = seed * 2654435761u + 1;
    float last = 0;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
      s = s * 1664525u + 1013904223u;
      const float white = static_cast<float>(s >> 8) / 8388608.0f - 1.0f;
      const float high = white - last;  // a first difference keeps only the hiss
      last = white;
      mix[first + i] += high * gain * (1 - static_cast<float>(i) / static_cast<float>(count));
    }
  }
  AudioClip Finish(std::string name) const {
    AudioClip clip{std::move(name), kRate, {}};
    float peak = 0;
    for (float v : mix) peak = std::max(peak, std::abs(v));
    const float scale = peak > 0.9f ? 0.9f / peak : 1.0f;
    clip.samples.reserve(mix.size());
    for (float v : mix) clip.samples.push_back(static_cast<std::int16_t>(std::lround(v * scale * 32767.0f)));
    return clip;
  }
};

float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

AudioClip Tip() {  // two bright coin pings
  Track t(0.6f);
  t.Tone(Note(19), 0.0f, 0.35f, 0.5f, 9, 3);
  t.Tone(Note(26), 0.08f, 0.5f, 0.45f, 7, 3);
  return t.Finish("Audio/tip");
}

AudioClip Speedup() {  // a rising whoosh with a sparkle on top
  Track t(0.7f);
  t.Sweep(260, 1100, 0.0f, 0.45f, 0.45f);
  t.Noise(0.0f, 0.45f, 0.08f, 7);
  t.Tone(Note(27), 0.42f, 0.25f, 0.3f, 10, 2);
  t.Tone(Note(31), 0.5f, 0.2f, 0.25f, 12, 2);
  return t.Finish("Audio/speedup");
}

AudioClip Seat() {  // a soft wooden knock
  Track t(0.2f);
  t.Sweep(240, 110, 0.0f, 0.12f, 0.6f);
  t.Noise(0.0f, 0.02f, 0.15f, 3);
  return t.Finish("Audio/seat");
}

AudioClip ButtonDown() {  // a short click
  Track t(0.08f);
  t.Tone(1400, 0.0f, 0.03f, 0.35f, 80, 2, 0.001f);
  t.Noise(0.0f, 0.015f, 0.25f, 5);
  return t.Finish("Audio/btndown");
}

// A light loop: bass on the beat, an arpeggio in eighths, a hat on the off-beats.
AudioClip Piece(std::string name, float bpm, const std::vector<std::array<int, 3>>& chords, int seed) {
  const float beat = 60.0f / bpm;
  const float length = beat * 4 * static_cast<float>(chords.size());
  Track t(length);
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const auto& chord = chords[bar];
    const float start = beat * 4 * static_cast<float>(bar);
    for (int b = 0; b < 4; ++b) {
      t.Tone(Note(chord[0] - 24), start + beat * static_cast<float>(b), beat * 0.9f, 0.32f, 3, 2, 0.01f);
      t.Noise(start + beat * (static_cast<float>(b) + 0.5f), 0.04f, 0.05f, static_cast<std::uint32_t>(seed + b));
    }
    for (int e = 0; e < 8; ++e) {
      const int step = (e + static_cast<int>(bar) * seed) % 4;
      const int tone = step == 3 ? chord[1] + 12 : chord[static_cast<std::size_t>(step % 3)];
      t.Tone(Note(tone), start + beat * 0.5f * static_cast<float>(e), beat * 0.48f, 0.18f, 5, 3, 0.01f);
    }
    t.Tone(Note(chord[2] + 12), start, beat * 3.5f, 0.07f, 0.6f, 1, 0.2f);  // a held pad
  }
  return t.Finish(std::move(name));
}

// The chords as semitones from A4: C E G, A C E, F A C, G B D and so on.
AudioClip Cafe() { return Piece("Audio/Music/Cafe", 104, {{3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}}, 1); }
AudioClip Stroll() { return Piece("Audio/Music/Stroll", 92, {{-4, 0, 3}, {-2, 2, 5}, {-5, -2, 2}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {3, 7, 10}, {3, 7, 10}}, 3); }

const std::map<std::string, std::function<AudioClip()>, std::less<>>& Makers() {
  static const std::map<std::string, std::function<AudioClip()>, std::less<>> makers = {
      {"Audio/tip", Tip},           {"Audio/speedup", Speedup},        {"Audio/seat", Seat},
      {"Audio/btndown", ButtonDown}, {"Audio/Music/Cafe", Cafe},        {"Audio/Music/Stroll", Stroll},
  };
  return makers;
}

}  // namespace

const AudioClip* AudioLibrary::Load(std::string_view path) {
  static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> made;
  if (auto it = made.find(path); it != made.end()) return it->second.get();
  auto maker = Makers().find(path);
  if (maker == Makers().end()) {
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(path)).second) Log::Warning("no sound \"", path, "\"");
    return nullptr;
  }
  auto& clip = made[std::string(path)];
  clip = std::make_unique<AudioClip>(maker->second());
  return clip.get();
}

std::span<const std::string_view> AudioLibrary::MusicList() {
  static constexpr std::array<std::string_view, 2> list = {"Audio/Music/Cafe", "Audio/Music/Stroll"};
  return list;
}

bool AudioLibrary::Contains(std::string_view path) { return Makers().contains(path); }

}  // namespace engine
