// Succeeds whenever its child finishes, whatever the child's result (an optional branch).
#pragma once

#include "engine/ai/BehaviorDecorator.h"

namespace engine {

class BehaviorSucceeder : public BehaviorDecorator {
 protected:
  PathStep StepOnPath(BehaviorNode*& next, PathGuards& /*guards*/) const override { return PassToRunningChild(next); }
  TaskStatus OnUpdate() override {
    const TaskStatus result = TickChild();
    return result == TaskStatus::Running ? result : TaskStatus::Success;
  }
};

}  // namespace engine
