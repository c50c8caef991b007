// Drives a world by hand with a fixed frame length: the clock of every test.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/World.h"

namespace engine {

class FixedStepDriver {
 public:
  explicit FixedStepDriver(World& world, float frameSeconds = 1.0f / 60.0f)
      : _world(&world), _frameSeconds(frameSeconds) {}

  float frameSeconds() const { return _frameSeconds; }

  void RunFrames(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames; ++i) _world->Step(_frameSeconds);
  }
  // Runs the whole frames that fit in seconds (rounded to the nearest frame).
  void RunFor(double seconds) {
    const double frames = std::round(seconds / static_cast<double>(_frameSeconds));
    RunFrames(frames > 0 ? static_cast<std::uint64_t>(frames) : 0);
  }
  // Runs frames until the condition holds or the time limit passes; true when it held.
  template <typename Condition>
  bool RunUntil(Condition condition, double maxSeconds) {
    const double start = _world->time().unscaledTime();
    while (!condition()) {
      if (_world->time().unscaledTime() - start >= maxSeconds) return false;
      _world->Step(_frameSeconds);
    }
    return true;
  }

 private:
  World* _world;
  float _frameSeconds;
};

}  // namespace engine
