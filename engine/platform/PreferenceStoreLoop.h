// Keeps a preference store written while a world runs: the once-a-second check after each
// frame's late work (unscaled time), and a write-out when the application pauses or quits.
#pragma once

#include "engine/core/World.h"
#include "engine/event/Subscription.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {

class PreferenceStoreLoop {
 public:
  // With no store given, the shared store of the moment is the one kept written.
  explicit PreferenceStoreLoop(World& world, PreferenceStore* store = nullptr);

 private:
  PreferenceStore& Store() const { return _store != nullptr ? *_store : PreferenceStore::Shared(); }

  PreferenceStore* _store;
  Subscription _late;
  Subscription _pause;
  Subscription _quit;
};

}  // namespace engine
