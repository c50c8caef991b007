// Runs its children one after another while they succeed: fails with the first child that
// fails, succeeds when the last one has succeeded.
#pragma once

#include "engine/ai/BehaviorComposite.h"

namespace engine {

class BehaviorSequence : public BehaviorComposite {
 public:
  using BehaviorComposite::BehaviorComposite;

 protected:
  PathStep StepOnPath(BehaviorNode*& next, PathGuards& guards) const override {
    return PassToCurrentChild(next, guards);
  }
  TaskStatus OnUpdate() override { return RunInOrder(TaskStatus::Success); }
};

}  // namespace engine
