// The world's running tasks and what each one waits for, resumed at FramePhase::Coroutines.
//
// Rules the scheduler keeps:
//   - StartTask runs the body at once, up to its first wait (or its end).
//   - A wait made during a frame is tested from the next frame's coroutine phase on, once
//     per frame: a Delay, NextFrame or WaitUntil never ends in the frame it began.
//   - A task ends when it returns, when it is cancelled, or the moment its owner is
//     destroyed (the owner's destroy notice, while the owner still exists): its frame is
//     destroyed and its locals' destructors run. Owners do not pause tasks while inactive.
//   - An exception escaping a task ends that task with an error log line; the loop goes on.
//   - Waiting costs no allocation: the wait lists keep their capacity from frame to frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskHandle.h"
#include "engine/core/Owner.h"
#include "engine/core/SlotPool.h"
#include "engine/core/TimeMode.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/event/Subscription.h"

namespace engine {

class Object;
class World;

class TaskScheduler final : public WorldService {
 public:
  // What a suspended task waits for.
  struct WaitRequest {
    enum class Kind : std::uint8_t { Frame, Scaled, Unscaled, Condition };
    Kind kind = Kind::Frame;
    double seconds = 0;
    bool (*test)(void* context) = nullptr;  // Condition: true once the wait is over
    void* context = nullptr;
  };

  explicit TaskScheduler(World& world);
  ~TaskScheduler() override;  // ends every task still running

  static TaskScheduler& Of(World& world) { return world.Service<TaskScheduler>(); }

  // Takes the task over for owner and runs it up to its first wait.
  TaskHandle Start(Owner owner, Task task);

  std::size_t runningCount() const { return _running; }

  // --- for the wait objects and TaskHandle
  void Suspend(std::uint32_t slot, std::coroutine_handle<> resumeAt, const WaitRequest& request);
  bool IsRunning(SlotId task) const;
  void Cancel(SlotId task);

 private:
  struct Slot {
    Task::Handle root;                // the frame the scheduler owns
    std::coroutine_handle<> resumeAt;  // the innermost step, waiting
    Object* owner = nullptr;
    Subscription ownerNotice;
    bool resuming = false;
    bool endRequested = false;
  };
  struct Waiter {
    SlotId task;
    WaitRequest::Kind kind;
    std::uint64_t frame;  // the frame in which the wait began
    double until;
    bool (*test)(void*);
    void* context;
  };

  // The clock a pass tests the waits against, with the tolerance added.
  struct Clock {
    std::uint64_t frame;
    double time;
    double unscaledTime;
  };

  void RunFrame();
  static bool IsOver(const Waiter& waiter, const Clock& clock);
  void Resume(std::uint32_t slot);
  void End(std::uint32_t slot);
  void LogFailure(const Slot& slot, const std::exception_ptr& error) const;

  World* _world;
  SlotPool<Slot, TaskScheduler> _slots{*this};
  std::vector<Waiter> _waiting;
  std::vector<Waiter> _testing;
  std::size_t _running = 0;
  bool _closing = false;
  Subscription _phase;
};

// Starts task for owner (a component or an object): the usual way to begin a game loop.
inline TaskHandle StartTask(Owner owner, Task task) {
  return TaskScheduler::Of(owner.world()).Start(owner, std::move(task));
}

}  // namespace engine
