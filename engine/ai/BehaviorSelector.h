// Tries its children one after another until one succeeds: succeeds with the first child
// that succeeds, fails when the last one has failed. Earlier children have higher priority.
#pragma once

#include "engine/ai/BehaviorComposite.h"

namespace engine {

class BehaviorSelector : public BehaviorComposite {
 public:
  using BehaviorComposite::BehaviorComposite;

 protected:
  PathStep StepOnPath(BehaviorNode*& next, PathGuards& guards) const override {
    return PassToCurrentChild(next, guards);
  }
  TaskStatus OnUpdate() override { return RunInOrder(TaskStatus::Failure); }
};

}  // namespace engine
