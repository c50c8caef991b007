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
    auto* composite = dynamic_cast<BehaviorComposite*>(node);
    if (composite && AbortsLowerPriority(composite->abortType())) _watches.push_back({i, composite});
  }
}

std::size_t BehaviorComposite::FirstChangedGuard(std::size_t end, TaskStatus& changedResult) {
  for (const Guard& guard : _guards) {
    if (guard.index >= end) break;
    const TaskStatus before = guard.node->status();
    if (before == TaskStatus::Inactive) continue;  // not tested since this composite began
    if (guard.node->UnchangedSinceTest()) continue;  // nothing it reads has changed since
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

TaskStatus BehaviorComposite::RunInOrder(TaskStatus proceedOn) {
  if (_children.empty()) return proceedOn;
  TaskStatus known = TaskStatus::Inactive;  // the result of the child at _current when re-tested this tick
  if (_current > 0) {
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
