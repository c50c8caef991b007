/*
 * Ties a preference store to a world's late phase, pause and quit events; the store is looked up
 * anew at each event, so a replaced shared store is picked up without subscribing again.
 */
#include "engine/platform/PreferenceStoreLoop.h"

#include <chrono>

namespace engine {

PreferenceStoreLoop::PreferenceStoreLoop(World& world, PreferenceStore* store)
    : _store(store),
      _late(world.AddPhaseHandler(FramePhase::Late, [this, &world] { Store().Tick(Now(world)); })),
      _pause(world.OnApplicationPause().Subscribe([this](bool paused) {
        if (paused) Store().OnPause();
      })),
      _quit(world.OnApplicationQuit().Subscribe([this] { Store().OnQuit(); })) {}

double PreferenceStoreLoop::WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
