// Runs a behaviour tree on its object: loads it before the object's first frame and ticks it
// once per frame in the update phase. Disabling the component pauses the tree; destroying
// the object aborts the running branch, so every running task's end step runs.
//
// Trees are authored as builder functions, one fresh tree per object (tasks hold per-object
// state), for example in an object template:
//   go.AddComponent<BehaviorTreeRunner>(BuildCustomerTree());
#pragma once

#include "engine/ai/BehaviorTree.h"
#include "engine/core/Component.h"

namespace engine {

class BehaviorTreeRunner : public Component {
 public:
  BehaviorTreeRunner() = default;
  explicit BehaviorTreeRunner(BehaviorTree tree) : _tree(std::move(tree)) {}

  // Replaces the tree: the running branch of the old one is aborted; the new one is loaded
  // now when this component has started, else before its first frame. Not for the tree's
  // own tasks to call: the old tree is gone when this returns.
  void SetTree(BehaviorTree tree);
  BehaviorTree& tree() { return _tree; }
  const BehaviorTree& tree() const { return _tree; }

  // Whether a tree whose root has finished begins again on the next frame (else it rests).
  bool restartWhenComplete = false;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  BehaviorTree _tree;
  bool _started = false;
};

}  // namespace engine
