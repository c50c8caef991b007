// The one random source behind every random choice of the game; tests fix its seed.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  // A uniform integer with min <= n < maxExclusive; min when the range is empty.
  static int Range(int min, int maxExclusive);
  // A uniform float with min <= x <= max.
  static float Range(float min, float max);
  // A uniform double with 0 <= x < 1.
  static double Value();
  static std::mt19937_64& Engine();
};

}  // namespace engine
