// A small synthesiser for programmer sound: notes, pitch sweeps and noise bursts mixed
// into one mono track, then scaled below full level into a clip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class SoundSynth {
 public:
  static constexpr int kRate = 22050;

  explicit SoundSynth(float seconds);

  // The frequency of a note in equal temperament, in semitones from A4 (440 Hz).
  static float Note(int semitonesFromA4);

  // A note: frequency in Hz, start and length in seconds, with a soft attack, an exponential
  // decay, a short release at its end and `harmonics` overtones falling off as 1/h².
  void Tone(float hz, float start, float length, float gain, float decay, int harmonics = 1, float attack = 0.005f);
  // A pitch glide from one frequency to another.
  void Sweep(float fromHz, float toHz, float start, float length, float gain);
  // A short burst of high noise (clicks, hats), fading out.
  void Noise(float start, float length, float gain, std::uint32_t seed = 1);

  // The track as 16-bit samples, its peak scaled down to 0.9 of full level when louder
  // (so nothing clips).
  AudioClip Finish(std::string name) const;

 private:
  std::vector<float> _mix;
};

}  // namespace engine
