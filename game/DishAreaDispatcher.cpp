#include "game/DishAreaDispatcher.h"

#include <utility>

namespace game {

void DishAreaDispatcher::Clear() {
  _needQueue.Clear();
  _fullQueue.Clear();
}

void DishAreaDispatcher::Request(engine::Ref<IDishAreaReceiver> receiver) { _needQueue.PushBack(std::move(receiver)); }

void DishAreaDispatcher::QueueFull(engine::Ref<DishArea> area) { _fullQueue.PushBack(std::move(area)); }

// The queue holds exactly the places that are full, unlocked and not given to anyone yet.
// A receiver that gives a place up without taking its plate leaves it full and unlocked but
// out of the queue; queue it again so the plate is not stranded there for good. Entries
// that no longer hold a plate, or that someone locked, would only fail their receiver.
// The lock is read first: it is a flag on the place, where the plate is behind a handle,
// and on a busy station most places are locked by the customers they are given to.
void DishAreaDispatcher::RequeueStranded(const DishAreas& areas) {
  if (!_fullQueue.empty())
    _fullQueue.EraseIf([](const engine::Ref<DishArea>& area) { return !area || area->Lock() || !area->ExistDish(); });
  for (const engine::Ref<DishArea>& ref : areas) {
    const DishArea* area = ref.get();
    if (area && !area->Lock() && area->ExistDish() && !IsQueued(*area)) _fullQueue.PushBack(ref);
  }
}

bool DishAreaDispatcher::IsQueued(const DishArea& area) const {
  return _fullQueue.AnyOf([&area](const engine::Ref<DishArea>& queued) { return queued.get() == &area; });
}

// A receiver that is gone or declines loses its request; the place stays first in line.
void DishAreaDispatcher::HandOut() {
  while (!_needQueue.empty() && !_fullQueue.empty()) {
    const engine::Ref<DishArea> place = _fullQueue.Front();
    const engine::Ref<IDishAreaReceiver> receiver = std::move(_needQueue.Front());
    _needQueue.PopFront();
    if (!receiver || !receiver->AllocDishArea(*place)) continue;
    // The receiver may have asked again (or anything else) during the call: remove this place only.
    if (!_fullQueue.empty() && _fullQueue.Front() == place) _fullQueue.PopFront();
  }
}

}  // namespace game
