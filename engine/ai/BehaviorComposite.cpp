#include "engine/ai/BehaviorComposite.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

void BehaviorComposite::AddChild(std::unique_ptr<BehaviorNode> child) {
  if (!child) return;
  if (_loaded) {
    Log::Error("behaviour node \"", label(), "\" is already loaded; a child added now is ignored");
    return;
  }
  _children.push_back(std::move(child));
  // Room for every child as a guard or a watch, so that loading the tree (in the frame
  // after its owner is made) allocates nothing.
  _guards.reserve(_children.size());
  _watches.reserve(_children.size());
}

void BehaviorComposite::OnStart() {
  _current = 0;
  _pathChecked = false;
  for (auto& c : _children) c->Forget();
}

void BehaviorComposite::AbortChildren() {
  for (auto& c : _children) c->Abort();
}

void BehaviorComposite::Load(GameObject& owner) {
  _loaded = true;
  _guards.clear();
  _watches.clear();
  for (std::size_t i = 0; i < _children.size(); ++i) {
    BehaviorNode* node = _children[i].get();
    node->Load(owner);
    if (node->IsConditional()) _guards.push_back({i, node});
    BehaviorComposite* composite = node->AsComposite();
    if (composite && AbortsLowerPriority(composite->abortType())) _watches.push_back({i, composite});
  }
}

std::size_t BehaviorComposite::FirstChangedGuard(std::size_t end, TaskStatus& changedResult) {
  for (const Guard& guard : _guards) {
    if (guard.index >= end) break;
    // Skipped when not tested since this composite began, or when nothing it reads has
    // changed since.
    if (!guard.node->NeedsRetest()) continue;
    const TaskStatus before = guard.node->status();
    const TaskStatus now = guard.node->Tick();
    if (now != before) {
      changedResult = now;
      return guard.index;
    }
  }
  return end;
}

bool BehaviorComposite::GuardsChanged() {
  TaskStatus ignored = TaskStatus::Inactive;
  return FirstChangedGuard(_children.size(), ignored) != _children.size();
}

bool BehaviorComposite::AddTestedGuards(std::size_t end, PathGuards& guards) const {
  for (const Guard& guard : _guards) {
    if (guard.index >= end) break;
    if (guard.node->Tested() && !guards.Add(*guard.node)) return false;
  }
  return true;
}

// The same re-tests as RunInOrder makes before it ticks the current child, only asked.
BehaviorNode::PathStep BehaviorComposite::PassToCurrentChild(BehaviorNode*& next, PathGuards& guards) const {
  if (_current >= _children.size() || !_children[_current]->running()) return PathStep::Blocked;
  if (_current > 0) {
    if (AbortsSelf(_abortType) && !AddTestedGuards(_current, guards)) return PathStep::Blocked;
    for (const Watch& watch : _watches) {
      if (watch.index >= _current) break;
      if (!watch.composite->AddTestedGuards(watch.composite->_children.size(), guards)) return PathStep::Blocked;
    }
  }
  next = _children[_current].get();
  return PathStep::Through;
}

TaskStatus BehaviorComposite::RunInOrder(TaskStatus proceedOn) {
  if (_children.empty()) return proceedOn;
  TaskStatus known = TaskStatus::Inactive;  // the result of the child at _current when re-tested this tick
  // The tree's shortcut has made these re-tests for this tick already (without a change).
  const bool checked = std::exchange(_pathChecked, false);
  if (_current > 0 && !checked) {
    std::size_t next = AbortsSelf(_abortType) ? FirstChangedGuard(_current, known) : _current;
    for (const Watch& watch : _watches) {
      if (watch.index >= next) break;
      if (watch.composite->GuardsChanged()) {
        next = watch.index;
        known = TaskStatus::Inactive;
        break;
      }
    }
    if (next != _current) {
      _children[_current]->Abort();
      _current = next;
    }
  }
  TaskStatus result = known != TaskStatus::Inactive ? known : _children[_current]->Tick();
  while (result == proceedOn && _current + 1 < _children.size()) result = _children[++_current]->Tick();
  return result;
}

}  // namespace engine
