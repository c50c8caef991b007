// The pace of a hired station, the chef's and the barman's alike: once it is unlocked, one
// item is due every 1 / speed seconds and is made in the first frame it is due and a free
// place is there. The timer stands still while no place is free, and at most one item is
// made per frame.
#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Time.h"

namespace game {

class MadeLoop {
 public:
  // What the loop asks of its station; each is asked afresh every time, so a purchase or a
  // new speed takes effect with the next item.
  struct Station {
    std::function<bool()> isUnlocked;
    std::function<float()> madeSpeed;  // items per second; 0 makes nothing
    std::function<bool()> hasFreePlace;
    std::function<void()> madeOne;  // chooses a free place and makes one item on it
  };

  // Runs for the life of the task's owner; an error ends it (logged by the scheduler).
  static engine::Task Run(const engine::Time& time, Station station);
};

}  // namespace game
