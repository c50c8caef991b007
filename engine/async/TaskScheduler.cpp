#include "engine/async/TaskScheduler.h"

#include <exception>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

TaskScheduler::TaskScheduler(World& world) : _world(&world) {
  _waiting.reserve(64);
  _testing.reserve(64);
  _phase = world.AddPhaseHandler(FramePhase::Coroutines, [this] { RunFrame(); });
}

TaskScheduler::~TaskScheduler() {
  _closing = true;
  _slots.Disown();
  for (std::uint32_t i = 0; i < _slots.size(); ++i)
    if (_slots[i].root) End(i);
}

TaskHandle TaskScheduler::Start(Owner owner, Task task) {
  if (!task) return {};
  if (_closing || !owner.alive()) return {};  // the task is dropped unrun
  const SlotId id = _slots.Acquire();
  const std::uint32_t index = id.index;
  Slot& slot = _slots[index];
  slot.root = task.Release();
  slot.resumeAt = slot.root;
  slot.owner = &owner.object();
  slot.ownerNotice = owner.object().OnDestroyNotice().Subscribe(
      [this, id] { Cancel(id); });
  slot.root.promise().scheduler = this;
  slot.root.promise().slot = index;
  ++_running;
  Resume(index);
  return TaskHandle(_slots.Handle(id));
}

void TaskScheduler::Suspend(std::uint32_t slot, std::coroutine_handle<> resumeAt, const WaitRequest& request) {
  _slots[slot].resumeAt = resumeAt;
  const Time& time = _world->time();
  double until = 0;
  if (request.kind == WaitRequest::Kind::Scaled) until = time.time() + request.seconds;
  if (request.kind == WaitRequest::Kind::Unscaled) until = time.unscaledTime() + request.seconds;
  _waiting.push_back(
      {_slots.IdOf(slot), request.kind, time.frameCount(), until, request.test, request.context});
}

bool TaskScheduler::IsRunning(SlotId task) const { return _slots.IsValid(task) && _slots[task.index].root; }

void TaskScheduler::Cancel(SlotId task) {
  if (!IsRunning(task)) return;
  if (_slots[task.index].resuming) {
    _slots[task.index].endRequested = true;
  } else {
    End(task.index);
  }
}

// Waits are tested in the order they began; a wait that begins during this pass (a task
// resumed here waiting again) goes to the list of the next frame. The clock does not move
// during the pass, so it is read once. A timed wait of a task ended meanwhile is dropped
// only once it is over: until then it is carried on untouched, like any other.
void TaskScheduler::RunFrame() {
  if (_waiting.empty()) return;
  const Time& time = _world->time();
  const Clock clock{time.frameCount(), time.time() + kTimeEpsilon, time.unscaledTime() + kTimeEpsilon};
  _testing.swap(_waiting);
  for (const Waiter& waiter : _testing) {
    if (waiter.kind == WaitRequest::Kind::Condition && !_slots.IsValid(waiter.task)) continue;
    if (!IsOver(waiter, clock)) {
      _waiting.push_back(waiter);
    } else if (_slots.IsValid(waiter.task)) {
      Resume(waiter.task.index);
    }
  }
  _testing.clear();
}

bool TaskScheduler::IsOver(const Waiter& waiter, const Clock& clock) {
  if (clock.frame <= waiter.frame) return false;
  switch (waiter.kind) {
    case WaitRequest::Kind::Frame: return true;
    case WaitRequest::Kind::Scaled: return clock.time >= waiter.until;
    case WaitRequest::Kind::Unscaled: return clock.unscaledTime >= waiter.until;
    case WaitRequest::Kind::Condition: return waiter.test(waiter.context);
  }
  return true;
}

void TaskScheduler::Resume(std::uint32_t index) {
  Slot& slot = _slots[index];  // a deque keeps this reference valid while the task starts others
  const std::coroutine_handle<> step = std::exchange(slot.resumeAt, {});
  if (!step) return;
  slot.resuming = true;
  step.resume();
  slot.resuming = false;
  if (slot.root.done()) {
    if (slot.root.promise().error) LogFailure(slot, slot.root.promise().error);
    End(index);
  } else if (slot.endRequested) {
    End(index);
  }
}

void TaskScheduler::End(std::uint32_t index) {
  Slot& slot = _slots[index];
  const Task::Handle root = std::exchange(slot.root, {});
  if (!root) return;
  // The slot is free before the frame goes: a destructor in it may start or end tasks.
  slot.resumeAt = {};
  slot.owner = nullptr;
  slot.endRequested = false;
  Subscription notice = std::move(slot.ownerNotice);
  if (_closing) {
    _slots.Retire(index);
  } else {
    _slots.Free(index);
  }
  --_running;
  root.destroy();
}

void TaskScheduler::LogFailure(const Slot& slot, const std::exception_ptr& error) const {
  std::string owner = "?";
  if (auto* object = dynamic_cast<GameObject*>(slot.owner)) owner = object->name();
  if (auto* component = dynamic_cast<Component*>(slot.owner)) owner = component->gameObject().name();
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Error("a task of \"", owner, "\" failed: ", e.what());
  } catch (...) {
    Log::Error("a task of \"", owner, "\" failed with an unknown error");
  }
}

bool TaskHandle::IsRunning() const {
  const TaskScheduler* scheduler = _task.owner();
  return scheduler && scheduler->IsRunning(_task.id());
}

void TaskHandle::Cancel() {
  if (TaskScheduler* scheduler = _task.owner()) scheduler->Cancel(_task.id());
}

}  // namespace engine
