/*
 * Ties the tree's loading, ticking and aborting to the component's own steps.
 */
#include "engine/ai/BehaviorTreeRunner.h"

#include "engine/core/GameObject.h"

namespace engine {

void BehaviorTreeRunner::SetTree(BehaviorTree tree) {
  // Must precede the assignment, which destroys the old nodes, so that their end steps can still
  // run.
  _tree.Abort();
  _tree = std::move(tree);
  if (_started) _tree.Load(gameObject());
}

void BehaviorTreeRunner::Start() {
  _started = true;
  _tree.Load(gameObject());
}

void BehaviorTreeRunner::Update() {
  if (_tree.finished() && !restartWhenComplete) return;
  _tree.Tick();
}

void BehaviorTreeRunner::OnDestroy() { _tree.Abort(); }

}  // namespace engine
