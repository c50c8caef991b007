// A copyable view of a started task: whether it still runs, and a way to end it early.
// Dropping the handle leaves the task running (tasks end with their owner).
#pragma once

#include "engine/core/SlotPool.h"

namespace engine {

class TaskScheduler;

class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(SlotHandle<TaskScheduler> task) : _task(std::move(task)) {}

  // False once the task has returned, failed, been cancelled or lost its owner.
  bool IsRunning() const;
  // Ends the task now: its frame is destroyed and its locals' destructors run. A task that
  // cancels itself ends at its next wait. Safe to call twice, or after the world is gone.
  void Cancel();

 private:
  SlotHandle<TaskScheduler> _task;
};

}  // namespace engine
