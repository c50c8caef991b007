// `co_await WaitUntil(predicate)`: goes on at once when the predicate already holds;
// otherwise tests it once per frame, at the coroutine phase, from the next frame on, and
// resumes the task in the first frame it holds. An exception the predicate throws is
// rethrown inside the waiting task.
#pragma once

#include <exception>
#include <utility>

#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"

namespace engine {

template <typename Predicate>
class WaitUntil {
 public:
  explicit WaitUntil(Predicate predicate) : _predicate(std::move(predicate)) {}

  bool await_ready() { return static_cast<bool>(_predicate()); }
  void await_suspend(Task::Handle task) {
    task.promise().scheduler->Suspend(task.promise().slot, task,
                                      {TaskScheduler::WaitRequest::Kind::Condition, 0, &Test, this});
  }
  void await_resume() const {
    if (_error) std::rethrow_exception(_error);
  }

 private:
  // The awaiter lives in the waiting task's frame, so the scheduler can hold on to it.
  static bool Test(void* self) {
    auto* wait = static_cast<WaitUntil*>(self);
    try {
      return static_cast<bool>(wait->_predicate());
    } catch (...) {
      wait->_error = std::current_exception();
      return true;
    }
  }

  Predicate _predicate;
  std::exception_ptr _error;
};

template <typename Predicate>
WaitUntil(Predicate) -> WaitUntil<Predicate>;

}  // namespace engine
