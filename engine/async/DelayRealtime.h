// `co_await DelayRealtime(seconds)`: waits that many seconds of real (unscaled) time, which
// pausing or slowing the game does not stretch. Otherwise the same rules as Delay.
#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"

namespace engine {

class DelayRealtime {
 public:
  explicit DelayRealtime(double seconds) : _seconds(seconds > 0 ? seconds : 0) {}

  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle task) const {
    task.promise().scheduler->Suspend(task.promise().slot, task,
                                      {TaskScheduler::WaitRequest::Kind::Unscaled, _seconds});
  }
  void await_resume() const noexcept {}

 private:
  double _seconds;
};

}  // namespace engine
