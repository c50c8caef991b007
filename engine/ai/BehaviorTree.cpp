#include "engine/ai/BehaviorTree.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

BehaviorTree::BehaviorTree(BehaviorTree&& other) noexcept { *this = std::move(other); }

// The shortcut's branch goes with the nodes; the tree left behind has none to go to.
BehaviorTree& BehaviorTree::operator=(BehaviorTree&& other) noexcept {
  if (this == &other) return *this;
  _root = std::move(other._root);
  _path = other._path;
  _depth = other._depth;
  _task = std::exchange(other._task, nullptr);
  _pathGuards = other._pathGuards;
  _owner = other._owner;
  _warnedUnloaded = other._warnedUnloaded;
  return *this;
}

void BehaviorTree::Load(GameObject& owner) {
  if (_owner) return;
  _owner = &owner;
  if (_root) _root->Load(owner);
}

TaskStatus BehaviorTree::TickWhole() {
  if (!_root) return TaskStatus::Inactive;
  if (!_owner) {
    if (!_warnedUnloaded) Log::Error("a behaviour tree was ticked before it was loaded; it does not run");
    _warnedUnloaded = true;
    return TaskStatus::Inactive;
  }
  if (_root->running())
    if (const std::optional<TaskStatus> result = TickRunningTask()) return *result;
  _task = nullptr;
  return _root->Tick();
}

bool BehaviorTree::FindRunningPath() {
  _task = nullptr;
  _depth = 0;
  _pathGuards.count = 0;
  BehaviorNode* node = _root.get();
  for (;;) {
    BehaviorNode* next = nullptr;
    const BehaviorNode::PathStep step = node->StepOnPath(next, _pathGuards);
    if (step == BehaviorNode::PathStep::Leaf) break;
    if (step == BehaviorNode::PathStep::Blocked || _depth == kDeepest) return false;
    _path[_depth++] = node;
    node = next;
  }
  _task = node;
  return true;
}

std::optional<TaskStatus> BehaviorTree::TickRunningTask() {
  // A branch aborted from outside is looked for again.
  if (_task && !_task->running()) _task = nullptr;
  if (_task ? !_pathGuards.AllUnchanged() : !FindRunningPath()) {
    _task = nullptr;
    return std::nullopt;
  }
  const TaskStatus result = _task->Tick();
  if (result == TaskStatus::Running) return result;
  return TaskEnded(result);
}

TaskStatus BehaviorTree::TaskEnded(TaskStatus result) {
  BehaviorNode& task = *std::exchange(_task, nullptr);
  if (!_root->running()) return result;
  // The task finished: the nodes above it take its result in a whole tick, which meets the
  // task once more (held) and skips the re-tests already made.
  task._held = true;
  for (std::size_t i = 0; i < _depth; ++i) _path[i]->_pathChecked = true;
  const TaskStatus rootResult = _root->Tick();
  task._held = false;
  for (std::size_t i = 0; i < _depth; ++i) _path[i]->_pathChecked = false;
  return rootResult;
}

void BehaviorTree::Abort() {
  _task = nullptr;
  if (_root) _root->Abort();
}

}  // namespace engine
