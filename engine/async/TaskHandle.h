// A copyable view of a started task: whether it still runs, and a way to end it early.
// Dropping the handle leaves the task running (tasks end with their owner).
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class TaskScheduler;

class TaskHandle {
 public:
  TaskHandle() = default;
  TaskHandle(std::weak_ptr<TaskScheduler*> scheduler, std::uint32_t slot, std::uint32_t generation)
      : _scheduler(std::move(scheduler)), _slot(slot), _generation(generation) {}

  // False once the task has returned, failed, been cancelled or lost its owner.
  bool IsRunning() const;
  // Ends the task now: its frame is destroyed and its locals' destructors run. A task that
  // cancels itself ends at its next wait. Safe to call twice, or after the world is gone.
  void Cancel();

 private:
  std::weak_ptr<TaskScheduler*> _scheduler;
  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

}  // namespace engine
