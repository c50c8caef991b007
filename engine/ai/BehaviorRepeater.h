// Runs its child again each time it finishes, beginning it anew on the next tick: a given
// number of times (then Success) or for ever; optionally it stops with Failure when the child fails.
#pragma once

#include "engine/ai/BehaviorDecorator.h"

namespace engine {

class BehaviorRepeater : public BehaviorDecorator {
 public:
  // count 0 repeats for ever.
  explicit BehaviorRepeater(int count = 0, bool endOnFailure = false) : _count(count), _endOnFailure(endOnFailure) {}

  int completedRuns() const { return _runs; }

 protected:
  PathStep StepOnPath(BehaviorNode*& next, PathGuards& /*guards*/) const override { return PassToRunningChild(next); }
  void OnStart() override { _runs = 0; }
  TaskStatus OnUpdate() override {
    const TaskStatus result = TickChild();
    if (result == TaskStatus::Running) return result;
    if (result == TaskStatus::Failure && _endOnFailure) return TaskStatus::Failure;
    ++_runs;
    return _count > 0 && _runs >= _count ? TaskStatus::Success : TaskStatus::Running;
  }

 private:
  int _count;
  bool _endOnFailure;
  int _runs = 0;
};

}  // namespace engine
