// The base of the tree's actions: tasks that do something and may run across ticks.
#pragma once

#include "engine/ai/BehaviorTask.h"

namespace engine {

class BehaviorAction : public BehaviorTask {};

}  // namespace engine
