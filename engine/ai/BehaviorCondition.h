// The base of the tree's conditions: tasks whose update only tests something and returns
// Success or Failure (never Running), so composites can re-test them to abort running branches.
#pragma once

#include "engine/ai/BehaviorTask.h"

namespace engine {

class BehaviorCondition : public BehaviorTask {
 public:
  bool IsConditional() const final { return true; }

 protected:
  TaskStatus OnUpdate() override = 0;
};

}  // namespace engine
