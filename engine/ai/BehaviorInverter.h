// Turns its child's Success into Failure and Failure into Success; an inverted condition is
// still a condition that composites re-test for aborts.
#pragma once

#include "engine/ai/BehaviorDecorator.h"

namespace engine {

class BehaviorInverter : public BehaviorDecorator {
 public:
  bool IsConditional() const override { return child() && child()->IsConditional(); }

 protected:
  PathStep StepOnPath(BehaviorNode*& next, PathGuards& /*guards*/) const override { return PassToRunningChild(next); }
  TaskStatus OnUpdate() override {
    const TaskStatus result = TickChild();
    if (result == TaskStatus::Success) return TaskStatus::Failure;
    if (result == TaskStatus::Failure) return TaskStatus::Success;
    return result;
  }
};

}  // namespace engine
