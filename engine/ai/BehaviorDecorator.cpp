/*
 * Passes a decorator's abort, path and load steps on to its single child, which may be absent.
 */
#include "engine/ai/BehaviorDecorator.h"

#include "engine/core/Log.h"

namespace engine {

void BehaviorDecorator::AbortChildren() {
  if (_child) _child->Abort();
}

BehaviorNode::PathStep BehaviorDecorator::PassToRunningChild(BehaviorNode*& next) const {
  // A child that is not running would begin again when ticked, so no shortcut leads through it.
  if (!_child || !_child->running()) return PathStep::Blocked;
  next = _child.get();
  return PathStep::Through;
}

void BehaviorDecorator::Load(GameObject& owner) {
  if (_child) {
    _child->Load(owner);
  } else {
    Log::Error("behaviour node \"", label(), "\" has no child; it always fails");
  }
}

}  // namespace engine
