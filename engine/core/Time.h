// The frame clock: scaled and unscaled delta and elapsed time, and the time scale.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

class Time {
 public:
  // Seconds of the last frame, scaled by timeScale (zero while the game is paused).
  float deltaTime() const { return _deltaTime; }
  // Seconds of the last frame as the wall clock saw them.
  float unscaledDeltaTime() const { return _unscaledDeltaTime; }
  // Scaled seconds since the world started.
  double time() const { return _time; }
  // Real seconds since the world started, unaffected by the time scale.
  double unscaledTime() const { return _unscaledTime; }
  float timeScale() const { return _timeScale; }
  // A negative, infinite or NaN scale (a division by zero, say) stops the clock instead.
  void SetTimeScale(float scale) { _timeScale = scale >= 0 && std::isfinite(scale) ? scale : 0; }
  std::uint64_t frameCount() const { return _frameCount; }

  // Begins a frame that lasted unscaledSeconds of real time.
  void Advance(float unscaledSeconds) {
    if (!(unscaledSeconds >= 0)) unscaledSeconds = 0;  // also rejects NaN
    _unscaledDeltaTime = unscaledSeconds;
    _deltaTime = unscaledSeconds * _timeScale;
    _unscaledTime += unscaledSeconds;
    _time += _deltaTime;
    ++_frameCount;
  }

 private:
  float _deltaTime = 0;
  float _unscaledDeltaTime = 0;
  double _time = 0;
  double _unscaledTime = 0;
  float _timeScale = 1;
  std::uint64_t _frameCount = 0;
};

}  // namespace engine
