// Drives a world from the wall clock at a target frame rate until it quits.
#pragma once

#include <functional>

#include "engine/core/World.h"

namespace engine {

class RealTimeDriver {
 public:
  // Called before each frame; returning false stops the loop (the window closed, say).
  using FrameHook = std::function<bool()>;

  explicit RealTimeDriver(World& world, double targetFps = 60.0) : _world(&world), _targetFps(targetFps) {}

  // Runs until the world quits, the hook says stop, or maxSeconds of real time pass (0: no limit).
  void Run(const FrameHook& beforeFrame = {}, double maxSeconds = 0);

 private:
  World* _world;
  double _targetFps;
};

}  // namespace engine
