// Runs all its children in the same ticks: fails as soon as one fails (aborting the others),
// succeeds once every child has succeeded. A child that succeeded is not ticked again.
#pragma once

#include "engine/ai/BehaviorComposite.h"

namespace engine {

class BehaviorParallel : public BehaviorComposite {
 public:
  BehaviorParallel() = default;

 protected:
  TaskStatus OnUpdate() override;
};

}  // namespace engine
