// The base of nodes with ordered children, and the re-testing of guarding conditions behind
// conditional aborts.
//
// A composite's guards are its direct children that are conditions (or inverted conditions).
// With AbortsSelf, while a later child runs, every guard tested since the composite began is
// re-tested each tick before that child; when one now gives another result, the running child
// is aborted and the composite goes on from that guard with its new result.
// With AbortsLowerPriority, the parent does the same for the composite's guards while the
// parent runs a later child (a branch of lower priority): when one of them changes, the
// parent aborts its running child and begins this composite again. The guards of the
// highest-priority change win; nothing is re-tested once the parent has finished.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/ai/AbortType.h"
#include "engine/ai/BehaviorNode.h"

namespace engine {

class BehaviorComposite : public BehaviorNode {
 public:
  explicit BehaviorComposite(AbortType abortType = AbortType::None) : _abortType(abortType) {}

  AbortType abortType() const { return _abortType; }
  // Children are added while the tree is built, before it is loaded.
  void AddChild(std::unique_ptr<BehaviorNode> child);
  std::size_t childCount() const { return _children.size(); }
  BehaviorNode& child(std::size_t index) const { return *_children.at(index); }

 protected:
  void OnStart() final;
  void AbortChildren() override;
  void Load(GameObject& owner) override;
  BehaviorComposite* AsComposite() final { return this; }

  // Ticks the children in order from the current one, moving on within the same tick while a
  // child returns proceedOn; the first other result is the composite's. After the last
  // child the result is proceedOn. Guards are re-tested first, as described above.
  TaskStatus RunInOrder(TaskStatus proceedOn);
  // For composites that tick through RunInOrder: the path goes on through the running
  // current child when none of the guards RunInOrder would re-test needs a re-test.
  PathStep PassToCurrentChild(BehaviorNode*& next, PathGuards& guards) const;

 private:
  // Only the children that take part in aborts are listed, in child order, so that the
  // re-tests of every tick walk nothing else.
  struct Guard {
    std::size_t index;    // a re-testable condition among the children
    BehaviorNode* node;
  };
  struct Watch {
    std::size_t index;              // a child composite whose guards abort later siblings
    BehaviorComposite* composite;
  };

  // The first guard before end whose result changes when re-tested (its new result in
  // changedResult), or end when none does.
  std::size_t FirstChangedGuard(std::size_t end, TaskStatus& changedResult);
  bool GuardsChanged();
  // Adds the guards before end that a re-test would meet; false when one of them needs it.
  bool AddTestedGuards(std::size_t end, PathGuards& guards) const;

  std::vector<std::unique_ptr<BehaviorNode>> _children;
  std::vector<Guard> _guards;
  std::vector<Watch> _watches;
  AbortType _abortType;
  std::size_t _current = 0;
  bool _loaded = false;
};

}  // namespace engine
