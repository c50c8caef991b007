// The base of per-world engine state (the task scheduler, the tween and timer runners),
// kept by World::Service and destroyed with the world, after its scenes.
#pragma once

namespace engine {

class WorldService {
 public:
  WorldService() = default;
  virtual ~WorldService() = default;
  WorldService(const WorldService&) = delete;
  WorldService& operator=(const WorldService&) = delete;
};

}  // namespace engine
