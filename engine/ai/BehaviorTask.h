// The base of a behaviour tree's leaves (actions and conditions), bound to the object that runs the tree.
//
// Steps a task may fill in, all optional except a condition's update:
//   OnLoad    once, when the tree is set up on its object, before any tick (find components here);
//   OnStart   each time the task begins;
//   OnUpdate  every tick while it runs; Success by default, so a task without one
//             succeeds on its first tick;
//   OnEnd     when it finishes or is aborted (status() is Inactive for an abort).
#pragma once

#include "engine/ai/BehaviorNode.h"

namespace engine {

class Transform;

class BehaviorTask : public BehaviorNode {
 public:
  // The object running the tree; valid from the load step on.
  GameObject& gameObject() const { return *_owner; }
  Transform& transform() const;
  bool loaded() const { return _owner != nullptr; }

 protected:
  PathStep StepOnPath(BehaviorNode*& /*next*/, PathGuards& /*guards*/) const override { return PathStep::Leaf; }
  virtual void OnLoad() {}
  TaskStatus OnUpdate() override { return TaskStatus::Success; }

 private:
  void Load(GameObject& owner) final;

  GameObject* _owner = nullptr;
};

}  // namespace engine
