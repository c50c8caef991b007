// Builds a behaviour tree from nested calls that read like the tree itself:
//
//   BehaviorTree tree = BehaviorTreeBuilder()
//       .Selector()
//           .Sequence(AbortType::LowerPriority)
//               .Condition<IsAngry>()
//               .Action<WalkOut>()
//           .End()
//           .Repeat()
//               .Action<Wander>()      // a decorator closes after its one child
//       .End()
//       .Build();
//
// Composites stay open until End(); decorators take exactly the next node as their child.
// A misshapen tree (an End with nothing open, a second root, an unfinished tree at Build)
// is a programming error and throws std::logic_error.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ai/AbortType.h"
#include "engine/ai/BehaviorAction.h"
#include "engine/ai/BehaviorComposite.h"
#include "engine/ai/BehaviorCondition.h"
#include "engine/ai/BehaviorDecorator.h"
#include "engine/ai/BehaviorTree.h"

namespace engine {

class BehaviorTreeBuilder {
 public:
  BehaviorTreeBuilder& Sequence(AbortType abortType = AbortType::None);
  BehaviorTreeBuilder& Selector(AbortType abortType = AbortType::None);
  BehaviorTreeBuilder& Parallel();
  // Opens any composite; End() closes it.
  BehaviorTreeBuilder& Begin(std::unique_ptr<BehaviorComposite> composite);
  BehaviorTreeBuilder& End();

  BehaviorTreeBuilder& Inverter();
  // count 0 repeats for ever.
  BehaviorTreeBuilder& Repeat(int count = 0, bool endOnFailure = false);
  BehaviorTreeBuilder& Succeeder();
  // Any decorator; the next node added becomes its child.
  BehaviorTreeBuilder& Decorate(std::unique_ptr<BehaviorDecorator> decorator);

  template <typename T, typename... A>
  BehaviorTreeBuilder& Action(A&&... args) {
    static_assert(std::is_base_of_v<BehaviorAction, T>, "an action derives from BehaviorAction");
    return Add(std::make_unique<T>(std::forward<A>(args)...));
  }
  template <typename T, typename... A>
  BehaviorTreeBuilder& Condition(A&&... args) {
    static_assert(std::is_base_of_v<BehaviorCondition, T>, "a condition derives from BehaviorCondition");
    return Add(std::make_unique<T>(std::forward<A>(args)...));
  }
  // Any leaf node.
  BehaviorTreeBuilder& Add(std::unique_ptr<BehaviorNode> leaf);

  // Names the node added last (shown in log lines).
  BehaviorTreeBuilder& Named(std::string name);

  // Adds a reusable part of a tree: part(builder) adds its nodes here.
  template <typename Part>
  BehaviorTreeBuilder& Apply(Part&& part) {
    std::forward<Part>(part)(*this);
    return *this;
  }

  BehaviorTree Build();

 private:
  // An open node: a composite until End(), or a decorator until its child is complete.
  struct Open {
    BehaviorComposite* composite;
    BehaviorDecorator* decorator;
  };

  void Attach(std::unique_ptr<BehaviorNode> node);
  void CloseFilledDecorators();

  std::unique_ptr<BehaviorNode> _root;
  std::vector<Open> _open;
  BehaviorNode* _last = nullptr;
};

}  // namespace engine
