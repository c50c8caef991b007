// The base of the tree's conditions: tasks whose update only tests something and returns
// Success or Failure (never Running), so composites can re-test them to abort running branches.
#pragma once

#include "engine/ai/BehaviorTask.h"

namespace engine {

class BehaviorCondition : public BehaviorTask {
 public:
  BehaviorCondition() { MarkPlainTest(); }
  bool IsConditional() const final { return true; }

 protected:
  TaskStatus OnUpdate() override = 0;
  // A test has no start or end step, which lets its tick skip them.
  void OnStart() final {}
  void OnEnd() final {}
  void AbortChildren() final {}
};

}  // namespace engine
