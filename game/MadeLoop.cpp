/*
 * Waits once for the unlock, then adds up frame time and makes an item whenever the timer passes
 * the interval read in that frame.
 */
#include "game/MadeLoop.h"

#include <cmath>
#include <limits>

#include "engine/async/NextFrame.h"
#include "engine/async/WaitUntil.h"

namespace game {

engine::Task MadeLoop::Run(const engine::Time& time, Station station) {
  float timer = 0;
  co_await engine::WaitUntil([&station] { return station.isUnlocked(); });
  while (true) {
    timer += time.deltaTime();
    // At speed 0 the interval is endless: nothing is made.
    const float speed = station.madeSpeed();
    const float interval = speed > 0 ? 1.0f / speed : std::numeric_limits<float>::infinity();
    if (timer > interval) {
      co_await engine::WaitUntil([&station] { return station.hasFreePlace(); });
      station.madeOne();
      // Keeps only the remainder: 2.5 seconds at an interval of 1 leave 0.5, so missed items are
      // dropped.
      timer = std::fmod(timer, interval);
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game
