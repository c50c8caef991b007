#include "engine/time/RealTimeDriver.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

void RealTimeDriver::Run(const FrameHook& beforeFrame, double maxSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto frameLength = std::chrono::duration<double>(1.0 / _targetFps);
  const auto start = Clock::now();
  auto last = start;
  while (!_world->quitRequested()) {
    if (beforeFrame && !beforeFrame()) break;
    const auto now = Clock::now();
    // A long stall (a debugger, a suspended laptop) counts as one short frame, not a jump.
    const double delta = std::min(std::chrono::duration<double>(now - last).count(), 0.1);
    last = now;
    _world->Step(static_cast<float>(delta));
    if (maxSeconds > 0 && std::chrono::duration<double>(Clock::now() - start).count() >= maxSeconds) break;
    const auto next = now + std::chrono::duration_cast<Clock::duration>(frameLength);
    if (Clock::now() < next) std::this_thread::sleep_until(next);
  }
}

}  // namespace engine
