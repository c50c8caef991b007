// One behaviour tree instance: its root node, set up once on the object that runs it, then ticked.
#pragma once

#include <memory>

#include "engine/ai/BehaviorNode.h"

namespace engine {

class BehaviorTree {
 public:
  BehaviorTree() = default;
  explicit BehaviorTree(std::unique_ptr<BehaviorNode> root) : _root(std::move(root)) {}
  BehaviorTree(BehaviorTree&&) noexcept = default;
  BehaviorTree& operator=(BehaviorTree&&) noexcept = default;

  bool empty() const { return _root == nullptr; }
  BehaviorNode* root() const { return _root.get(); }

  // Runs every node's load step with owner as the object running the tree; only once.
  void Load(GameObject& owner);
  bool loaded() const { return _owner != nullptr; }
  GameObject* owner() const { return _owner; }

  // One tick of the root; Inactive for an empty tree or one not loaded yet.
  TaskStatus Tick();
  // Aborts the running branch: the end step of every running node runs, innermost first.
  void Abort();
  // The root's status: Running while it runs, then its result (Inactive before the first tick).
  TaskStatus status() const { return _root ? _root->status() : TaskStatus::Inactive; }
  bool finished() const { return status() == TaskStatus::Success || status() == TaskStatus::Failure; }

 private:
  std::unique_ptr<BehaviorNode> _root;
  GameObject* _owner = nullptr;
  bool _warnedUnloaded = false;
};

}  // namespace engine
