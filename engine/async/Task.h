// A coroutine that runs on the frame loop. Two uses:
//   - a game loop or sequence, started with StartTask(owner, Loop()) and owned from then
//     on by the world's TaskScheduler: it ends with its owner, or when cancelled;
//   - a step of another task: `co_await Step();` runs Step at once, inside the caller,
//     and resumes the caller when Step returns (an exception in Step is rethrown there).
// A task's body may wait with `co_await Delay(s)`, `DelayRealtime(s)`, `NextFrame()` and
// `WaitUntil(predicate)`; it is resumed only at the coroutine phase of a frame.
//
// A Task is move-only and owns its frame until it is started or awaited; a Task that is
// neither is destroyed without ever running. Beware of lambda coroutines with captures:
// the captures live in the lambda, not in the frame; pass what the body needs as arguments.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/async/TaskFramePool.h"

namespace engine {

class TaskScheduler;

class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept {
      const std::coroutine_handle<> next = finished.promise().continuation;
      return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    // The root task this frame belongs to, set when it is started or awaited.
    TaskScheduler* scheduler = nullptr;
    std::uint32_t slot = 0;
    // The task awaiting this one, resumed when it returns.
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    // Frames come from the pool: a game starts and ends coroutines every frame.
    static void* operator new(std::size_t size) { return TaskFramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { TaskFramePool::Release(frame, size); }

    Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  // Awaiting a task runs it as a step of the awaiting one (the awaiting Task keeps the frame).
  struct StepAwaiter {
    Handle step;
    bool await_ready() const noexcept { return !step || step.done(); }
    Handle await_suspend(Handle caller) const noexcept {
      promise_type& p = step.promise();
      p.scheduler = caller.promise().scheduler;
      p.slot = caller.promise().slot;
      p.continuation = caller;
      return step;
    }
    void await_resume() const {
      if (step && step.promise().error) std::rethrow_exception(step.promise().error);
    }
  };

  Task() = default;
  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(_handle); }
  bool done() const { return !_handle || _handle.done(); }

  StepAwaiter operator co_await() && noexcept { return StepAwaiter{_handle}; }

  // Hands the frame over (to the scheduler); the Task is empty afterwards.
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  explicit Task(Handle handle) : _handle(handle) {}
  void Reset() {
    if (_handle) std::exchange(_handle, {}).destroy();
  }

  Handle _handle;
};

}  // namespace engine
