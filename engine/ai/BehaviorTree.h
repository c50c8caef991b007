// One behaviour tree instance: its root node, set up once on the object that runs it, then ticked.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include "engine/ai/BehaviorNode.h"

namespace engine {

class BehaviorTree {
 public:
  BehaviorTree() = default;
  explicit BehaviorTree(std::unique_ptr<BehaviorNode> root) : _root(std::move(root)) {}
  BehaviorTree(BehaviorTree&& other) noexcept;
  BehaviorTree& operator=(BehaviorTree&& other) noexcept;

  bool empty() const { return _root == nullptr; }
  BehaviorNode* root() const { return _root.get(); }

  // Runs every node's load step with owner as the object running the tree; only once.
  void Load(GameObject& owner);
  bool loaded() const { return _owner != nullptr; }
  GameObject* owner() const { return _owner; }

  // One tick of the root; Inactive for an empty tree or one not loaded yet. While the
  // running branch has no guard to re-test, the tick goes straight to the task at its end
  // (the nodes above it would only pass it on), and through them only when it finishes.
  // The branch found is kept, with the guards it rests on, until a whole tick runs.
  TaskStatus Tick() {
    // The usual tick: the task found before runs on, and nothing its branch rests on has changed.
    if (_task && _task->running() && _pathGuards.AllUnchanged()) {
      const TaskStatus result = _task->Tick();
      return result == TaskStatus::Running ? result : TaskEnded(result);
    }
    return TickWhole();
  }
  // Aborts the running branch: the end step of every running node runs, innermost first.
  void Abort();
  // The root's status: Running while it runs, then its result (Inactive before the first tick).
  TaskStatus status() const { return _root ? _root->status() : TaskStatus::Inactive; }
  bool finished() const { return status() == TaskStatus::Success || status() == TaskStatus::Failure; }

 private:
  static constexpr std::size_t kDeepest = 16;  // deeper branches take the whole tick

  // Every tick but the shortcut's usual one.
  TaskStatus TickWhole();
  // The shortcut for a branch not known yet: the result of the running task's tick, or
  // nullopt when a whole tick is needed.
  std::optional<TaskStatus> TickRunningTask();
  // The nodes above the task the shortcut ticked take the result it finished with.
  TaskStatus TaskEnded(TaskStatus result);
  // Finds the running branch down to its task when it has nothing to re-test.
  bool FindRunningPath();

  // What the usual tick reads comes first, on as few cache lines as can be: the root, the
  // task and the first of the guards.
  std::unique_ptr<BehaviorNode> _root;
  // The running branch of the shortcut: the task (null while none is known), the guards it
  // rests on and the nodes above it.
  BehaviorNode* _task = nullptr;
  BehaviorNode::PathGuards _pathGuards{};
  std::size_t _depth = 0;
  std::array<BehaviorNode*, kDeepest> _path{};
  GameObject* _owner = nullptr;
  bool _warnedUnloaded = false;
};

}  // namespace engine
