/*
 * Binds a task to its object before running its load step. A std::exception from that step is
 * logged and goes no further; the owner stays set.
 */
#include "engine/ai/BehaviorTask.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Transform& BehaviorTask::transform() const { return _owner->transform(); }

void BehaviorTask::Load(GameObject& owner) {
  _owner = &owner;
  try {
    OnLoad();
  } catch (const std::exception& e) {
    Log::Error("behaviour task \"", label(), "\" on \"", owner.name(), "\" failed in its load step: ", e.what());
  }
}

}  // namespace engine
