/*
 * Builds sounds by adding waveforms into one float track and converting it to 16 bits at the end.
 * Tone, Sweep and Noise may overlap, as each adds to what is there, and parts running past the end
 * of the track are cut off. Levels may exceed 1 until Finish scales the whole track.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kRateF = static_cast<float>(SoundSynth::kRate);
}  // namespace

// Half a second gives 11025 samples; a negative length gives an empty track.
SoundSynth::SoundSynth(float seconds) : _mix(static_cast<std::size_t>(std::max(0.0f, seconds) * kRateF), 0.0f) {}

float SoundSynth::Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

void SoundSynth::Tone(float hz, float start, float length, float gain, float decay, int harmonics, float attack) {
  const auto first = static_cast<std::size_t>(start * kRateF);
  const auto count = static_cast<std::size_t>(length * kRateF);
  for (std::size_t i = 0; i < count && first + i < _mix.size(); ++i) {
    const float t = static_cast<float>(i) / kRateF;
    // Three factors multiply: a linear rise over the attack, the decay, and a fade over the last
    // 10 ms so that the note doesn't end in a click.
    const float env = std::min(1.0f, t / attack) * std::exp(-t * decay) * std::min(1.0f, (length - t) / 0.01f);
    float v = 0;
    for (int h = 1; h <= harmonics; ++h) v += std::sin(kTau * hz * static_cast<float>(h) * t) / static_cast<float>(h * h);
    _mix[first + i] += v * env * gain;
  }
}

void SoundSynth::Sweep(float fromHz, float toHz, float start, float length, float gain) {
  const auto first = static_cast<std::size_t>(start * kRateF);
  const auto count = static_cast<std::size_t>(length * kRateF);
  float phase = 0;
  for (std::size_t i = 0; i < count && first + i < _mix.size(); ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(count);
    // Moves by equal ratios: from 200 to 800 Hz the halfway pitch is 400, not 500. Both ends must
    // be above zero.
    const float hz = fromHz * std::pow(toHz / fromHz, k);
    // Summing the phase keeps the wave continuous while the pitch changes.
    phase += kTau * hz / kRateF;
    const float env = std::min(1.0f, k * 20) * (1 - k * 0.7f) * std::min(1.0f, (1 - k) * length / 0.01f);
    _mix[first + i] += (std::sin(phase) + 0.3f * std::sin(2 * phase)) * env * gain;
  }
}

void SoundSynth::Noise(float start, float length, float gain, std::uint32_t seed) {
  const auto first = static_cast<std::size_t>(start * kRateF);
  const auto count = static_cast<std::size_t>(length * kRateF);
  std::uint32_t s = seed * 2654435761u + 1;
  float last = 0;
  for (std::size_t i = 0; i < count && first + i < _mix.size(); ++i) {
    s = s * 1664525u + 1013904223u;
    // The top 24 bits map to -1 up to just under 1.
    const float white = static_cast<float>(s >> 8) / 8388608.0f - 1.0f;
    const float high = white - last;  // a first difference keeps only the hiss
    last = white;
    const float attack = std::min(1.0f, static_cast<float>(i) / (0.001f * kRateF));  // no click at its start
    _mix[first + i] += high * gain * attack * (1 - static_cast<float>(i) / static_cast<float>(count));
  }
}

AudioClip SoundSynth::Finish(std::string name) const {
  AudioClip clip{std::move(name), kRate, {}};
  float peak = 0;
  for (float v : _mix) peak = std::max(peak, std::abs(v));
  // A peak of 1.8 halves every sample; one of 0.9 or less changes nothing.
  const float scale = peak > 0.9f ? 0.9f / peak : 1.0f;
  clip.samples.reserve(_mix.size());
  for (float v : _mix) clip.samples.push_back(static_cast<std::int16_t>(std::lround(v * scale * 32767.0f)));
  return clip;
}

}  // namespace engine
