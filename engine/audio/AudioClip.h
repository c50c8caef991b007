// A sound in memory: 16-bit mono samples at a sample rate, under a resource path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;  // its resource path, e.g. "Audio/tip"
  int sampleRate = 22050;
  std::vector<std::int16_t> samples;

  float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0; }
  // The clip as a WAV file in memory (what the mixer loads).
  std::vector<std::uint8_t> ToWav() const;
};

}  // namespace engine
