// The base of nodes with a single child whose result they change or repeat.
#pragma once

#include <memory>

#include "engine/ai/BehaviorNode.h"

namespace engine {

class BehaviorDecorator : public BehaviorNode {
 public:
  void SetChild(std::unique_ptr<BehaviorNode> child) { _child = std::move(child); }
  BehaviorNode* child() const { return _child.get(); }

 protected:
  void AbortChildren() override;
  void Load(GameObject& owner) override;
  // The child's result for this tick; Failure when there is no child.
  TaskStatus TickChild() { return _child ? _child->Tick() : TaskStatus::Failure; }
  // For decorators that give back Running while their child runs: the path goes on
  // through the running child.
  PathStep PassToRunningChild(BehaviorNode*& next) const;

 private:
  std::unique_ptr<BehaviorNode> _child;
};

}  // namespace engine
