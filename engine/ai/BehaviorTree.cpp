#include "engine/ai/BehaviorTree.h"

#include "engine/core/Log.h"

namespace engine {

void BehaviorTree::Load(GameObject& owner) {
  if (_owner) return;
  _owner = &owner;
  if (_root) _root->Load(owner);
}

TaskStatus BehaviorTree::Tick() {
  if (!_root) return TaskStatus::Inactive;
  if (!_owner) {
    if (!_warnedUnloaded) Log::Error("a behaviour tree was ticked before it was loaded; it does not run");
    _warnedUnloaded = true;
    return TaskStatus::Inactive;
  }
  return _root->Tick();
}

void BehaviorTree::Abort() {
  if (_root) _root->Abort();
}

}  // namespace engine
