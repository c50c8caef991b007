#include "engine/async/TaskScheduler.h"

#include <exception>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

TaskScheduler::TaskScheduler(World& world)
    : _world(&world), _anchor(std::make_shared<TaskScheduler*>(this)) {
  _waiting.reserve(64);
  _testing.reserve(64);
  _phase = world.AddPhaseHandler(FramePhase::Coroutines, [this] { RunFrame(); });
}

TaskScheduler::~TaskScheduler() {
  _closing = true;
  _anchor.reset();
  for (std::uint32_t i = 0; i < _slots.size(); ++i)
    if (_slots[i].root) End(i);
}

TaskHandle TaskScheduler::Start(Owner owner, Task task) {
  if (!task) return {};
  if (_closing || !owner.alive()) return {};  // the task is dropped unrun
  std::uint32_t index;
  if (!_freeSlots.empty()) {
    index = _freeSlots.back();
    _freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(_slots.size());
    _slots.emplace_back();
  }
  Slot& slot = _slots[index];
  const std::uint32_t generation = slot.generation;
  slot.root = task.Release();
  slot.resumeAt = slot.root;
  slot.owner = &owner.object();
  slot.ownerNotice = owner.object().OnDestroyNotice().Subscribe(
      [this, index, generation] { OwnerDestroyed(index, generation); });
  slot.root.promise().scheduler = this;
  slot.root.promise().slot = index;
  ++_running;
  Resume(index);
  return TaskHandle(_anchor, index, generation);
}

void TaskScheduler::Suspend(std::uint32_t slot, std::coroutine_handle<> resumeAt, const WaitRequest& request) {
  _slots[slot].resumeAt = resumeAt;
  const Time& time = _world->time();
  double until = 0;
  if (request.kind == WaitRequest::Kind::Scaled) until = time.time() + request.seconds;
  if (request.kind == WaitRequest::Kind::Unscaled) until = time.unscaledTime() + request.seconds;
  _waiting.push_back(
      {slot, _slots[slot].generation, request.kind, time.frameCount(), until, request.test, request.context});
}

bool TaskScheduler::IsRunning(std::uint32_t slot, std::uint32_t generation) const {
  return slot < _slots.size() && _slots[slot].generation == generation && _slots[slot].root;
}

void TaskScheduler::Cancel(std::uint32_t slot, std::uint32_t generation) {
  if (!IsRunning(slot, generation)) return;
  if (_slots[slot].resuming) {
    _slots[slot].endRequested = true;
  } else {
    End(slot);
  }
}

void TaskScheduler::OwnerDestroyed(std::uint32_t slot, std::uint32_t generation) { Cancel(slot, generation); }

// Waits are tested in the order they began; a wait that begins during this pass (a task
// resumed here waiting again) goes to the list of the next frame.
void TaskScheduler::RunFrame() {
  if (_waiting.empty()) return;
  _testing.swap(_waiting);
  for (const Waiter& waiter : _testing) {
    if (_slots[waiter.slot].generation != waiter.generation) continue;  // ended meanwhile
    if (IsOver(waiter)) {
      Resume(waiter.slot);
    } else {
      _waiting.push_back(waiter);
    }
  }
  _testing.clear();
}

bool TaskScheduler::IsOver(const Waiter& waiter) const {
  const Time& time = _world->time();
  if (time.frameCount() <= waiter.frame) return false;
  switch (waiter.kind) {
    case WaitRequest::Kind::Frame: return true;
    case WaitRequest::Kind::Scaled: return time.time() + kTimeEpsilon >= waiter.until;
    case WaitRequest::Kind::Unscaled: return time.unscaledTime() + kTimeEpsilon >= waiter.until;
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
  ++slot.generation;
  Subscription notice = std::move(slot.ownerNotice);
  if (!_closing) _freeSlots.push_back(index);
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
  const auto scheduler = _scheduler.lock();
  return scheduler && (*scheduler)->IsRunning(_slot, _generation);
}

void TaskHandle::Cancel() {
  if (const auto scheduler = _scheduler.lock()) (*scheduler)->Cancel(_slot, _generation);
}

}  // namespace engine
