// `co_await NextFrame()`: yields until the coroutine phase of the next frame.
#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"

namespace engine {

class NextFrame {
 public:
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle task) const {
    task.promise().scheduler->Suspend(task.promise().slot, task, {TaskScheduler::WaitRequest::Kind::Frame});
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
