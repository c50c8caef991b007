#include "game/DishAreaDispatcher.h"

#include <algorithm>
#include <utility>

namespace game {

void DishAreaDispatcher::Clear() {
  _needQueue.clear();
  _fullQueue.clear();
}

void DishAreaDispatcher::Request(engine::Ref<IDishAreaReceiver> receiver) { _needQueue.push_back(std::move(receiver)); }

void DishAreaDispatcher::QueueFull(engine::Ref<DishArea> area) { _fullQueue.push_back(std::move(area)); }

// The queue holds exactly the places that are full, unlocked and not given to anyone yet.
// A receiver that gives a place up without taking its plate leaves it full and unlocked but
// out of the queue; queue it again so the plate is not stranded there for good. Entries
// that no longer hold a plate, or that someone locked, would only fail their receiver.
void DishAreaDispatcher::RequeueStranded(const DishAreas& areas) {
  std::erase_if(_fullQueue, [](const engine::Ref<DishArea>& area) { return !area || area->Lock() || !area->ExistDish(); });
  for (const engine::Ref<DishArea>& area : areas)
    if (area && area->ExistDish() && !area->Lock() && !IsQueued(*area)) _fullQueue.push_back(area);
}

bool DishAreaDispatcher::IsQueued(const DishArea& area) const {
  return std::any_of(_fullQueue.begin(), _fullQueue.end(),
                     [&area](const engine::Ref<DishArea>& queued) { return queued.get() == &area; });
}

// A receiver that is gone or declines loses its request; the place stays first in line.
void DishAreaDispatcher::HandOut() {
  while (!_needQueue.empty() && !_fullQueue.empty()) {
    const engine::Ref<DishArea> place = _fullQueue.front();
    const engine::Ref<IDishAreaReceiver> receiver = std::move(_needQueue.front());
    _needQueue.pop_front();
    if (!receiver || !receiver->AllocDishArea(*place)) continue;
    // The receiver may have asked again (or anything else) during the call: remove this place only.
    if (!_fullQueue.empty() && _fullQueue.front() == place) _fullQueue.pop_front();
  }
}

}  // namespace game
