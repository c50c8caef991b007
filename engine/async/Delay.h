// `co_await Delay(seconds)`: waits that many seconds of the game's scaled time (a time
// scale of 0 holds it). It ends at the first coroutine phase whose clock reaches the mark,
// and never in the frame it began; zero or negative seconds wait one frame.
#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"

namespace engine {

class Delay {
 public:
  explicit Delay(double seconds) : _seconds(seconds > 0 ? seconds : 0) {}

  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle task) const {
    task.promise().scheduler->Suspend(task.promise().slot, task,
                                      {TaskScheduler::WaitRequest::Kind::Scaled, _seconds});
  }
  void await_resume() const noexcept {}

 private:
  double _seconds;
};

}  // namespace engine
