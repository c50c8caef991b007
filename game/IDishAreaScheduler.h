// The role of a station that hands full places to receivers, first come first served.
#pragma once

#include "engine/core/Ref.h"
#include "game/IDishAreaReceiver.h"

namespace game {

class IDishAreaScheduler {
 public:
  virtual ~IDishAreaScheduler() = default;

  // Queues a request; the receiver is offered a place when its turn comes. A receiver
  // destroyed before then is skipped, so it must be a component (or another engine object).
  virtual void RequestDishArea(engine::Ref<IDishAreaReceiver> receiver) = 0;
  // Whether this station serves requests at all.
  virtual bool CanSchedule() const = 0;
};

}  // namespace game
