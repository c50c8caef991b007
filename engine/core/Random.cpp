/*
 * Draws all values from one shared engine, seeded from the system until Seed fixes the sequence.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine{std::random_device{}()};
  return engine;
}

void Random::Seed(std::uint64_t seed) { Engine().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened to 64 bits because the span of two ints can overflow int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Rejection sampling keeps the draw exactly uniform and independent of the library.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw;
  do draw = Engine()(); while (draw >= limit);
  return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

double Random::Value() {
  // Keeps the top 53 bits and divides by 2^53, so the result stays below 1.
  return static_cast<double>(Engine()() >> 11) * (1.0 / 9007199254740992.0);
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  return min + static_cast<float>(Value()) * (max - min);
}

}  // namespace engine
