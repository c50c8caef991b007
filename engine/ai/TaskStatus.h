// The result of one tick of a behaviour-tree node; the values are fixed and stored by callers.
#pragma once

namespace engine {

enum class TaskStatus : int {
  Inactive = 0,  // not run since its parent began, or ended by an abort; never returned by a tick
  Failure = 1,
  Success = 2,
  Running = 3,
};

}  // namespace engine
