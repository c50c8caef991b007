/*
 * Ticks the unfinished children in index order, so a failure of child 0 ends the pass before child
 * 1 is ticked. With no children it succeeds at once.
 */
#include "engine/ai/BehaviorParallel.h"

namespace engine {

TaskStatus BehaviorParallel::OnUpdate() {
  bool allSucceeded = true;
  for (std::size_t i = 0; i < childCount(); ++i) {
    BehaviorNode& c = child(i);
    if (c.status() == TaskStatus::Success) continue;
    const TaskStatus result = c.Tick();
    if (result == TaskStatus::Failure) {
      AbortChildren();
      return TaskStatus::Failure;
    }
    if (result == TaskStatus::Running) allSucceeded = false;
  }
  return allSucceeded ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace engine
