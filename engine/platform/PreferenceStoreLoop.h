// Keeps a preference store written while a world runs: the once-a-second check after each
// frame's late work (unscaled time), and a write-out when the application pauses or quits.
#pragma once

#include <functional>

#include "engine/core/World.h"
#include "engine/event/Subscription.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {

class PreferenceStoreLoop {
 public:
  // With no store given, the shared store of the moment is the one kept written.
  explicit PreferenceStoreLoop(World& world, PreferenceStore* store = nullptr);

  // The seconds the once-a-second check counts in place of the world's unscaled time. A
  // run that steps the world faster than real time (headless fast-forward) counts wall
  // seconds, so that it writes the file once a real second rather than once a game second
  // (a disk flush for every game second would be most of such a run's cost).
  void SetClock(std::function<double()> seconds) { _clock = std::move(seconds); }
  // The process's monotonic wall clock, in seconds.
  static double WallSeconds();

 private:
  PreferenceStore& Store() const { return _store != nullptr ? *_store : PreferenceStore::Shared(); }

  double Now(const World& world) const { return _clock ? _clock() : world.time().unscaledTime(); }

  PreferenceStore* _store;
  std::function<double()> _clock;
  Subscription _late;
  Subscription _pause;
  Subscription _quit;
};

}  // namespace engine
