#include "engine/platform/PreferenceStoreLoop.h"

namespace engine {

PreferenceStoreLoop::PreferenceStoreLoop(World& world, PreferenceStore* store)
    : _store(store),
      _late(world.AddPhaseHandler(FramePhase::Late, [this, &world] { Store().Tick(world.time().unscaledTime()); })),
      _pause(world.OnApplicationPause().Subscribe([this](bool paused) {
        if (paused) Store().OnPause();
      })),
      _quit(world.OnApplicationQuit().Subscribe([this] { Store().OnQuit(); })) {}

}  // namespace engine
