#include "game/RingHearth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundation/GameError.h"

namespace game {

void RingHearth::Init() {
  _needQueue.clear();
  _fullDishAreasQueue.clear();
  _onFullSubscriptions.clear();
  for (const engine::Ref<DishArea>& area : dishAreas) {
    if (!area) continue;
    _onFullSubscriptions.push_back(area->OnFull().Subscribe([this, place = area] { _fullDishAreasQueue.push_back(place); }));
  }
}

void RingHearth::RequestDishArea(engine::Ref<IDishAreaReceiver> receiver) { _needQueue.push_back(std::move(receiver)); }

void RingHearth::InitDishAreas() {
  const bool allPresent = std::all_of(dishAreas.begin(), dishAreas.end(), [](const auto& area) { return bool(area); });
  if (dishAreas.size() != kDishAreaCount || !allPresent) throw foundation::GameError("盘子的数量不是12个");
  for (std::size_t k = 0; k < kDishAreaCount; ++k) {
    const float degrees = 15.0f + 30.0f * static_cast<float>(k);
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    engine::Transform& place = dishAreas[k]->transform();
    place.SetLocalPosition({dishRadius * std::cos(radians), dishRadius * std::sin(radians), 0});
    place.SetLocalRotation(degrees);
  }
}

void RingHearth::Update() {
  const float deltaSeconds = world().time().deltaTime();
  Turn(deltaSeconds);
  AdvanceFx(deltaSeconds);
  RequeueStrandedPlates();
  if (_speed > 0) HandOut();  // last: a receiver that throws ends only this frame's hand-out
}

void RingHearth::Turn(float deltaSeconds) { transform().Rotate(deltaSeconds * _speed / 60.0f * 360.0f); }

// The queue holds exactly the places that are full, unlocked and not given to anyone yet.
// A receiver that gives a place up without taking its plate leaves it full and unlocked but
// out of the queue; queue it again so the plate is not stranded there for good. Entries
// that no longer hold a plate, or that someone locked, would only fail their receiver.
void RingHearth::RequeueStrandedPlates() {
  std::erase_if(_fullDishAreasQueue, [](const engine::Ref<DishArea>& area) {
    return !area || area->Lock() || !area->ExistDish();
  });
  for (const engine::Ref<DishArea>& area : dishAreas)
    if (area && area->ExistDish() && !area->Lock() && !IsQueued(*area)) _fullDishAreasQueue.push_back(area);
}

bool RingHearth::IsQueued(const DishArea& area) const {
  return std::any_of(_fullDishAreasQueue.begin(), _fullDishAreasQueue.end(),
                     [&area](const engine::Ref<DishArea>& queued) { return queued.get() == &area; });
}

// A receiver that is gone or declines loses its request; the place stays first in line.
void RingHearth::HandOut() {
  while (!_needQueue.empty() && !_fullDishAreasQueue.empty()) {
    const engine::Ref<DishArea> place = _fullDishAreasQueue.front();
    const engine::Ref<IDishAreaReceiver> receiver = std::move(_needQueue.front());
    _needQueue.pop_front();
    if (!receiver || !receiver->AllocDishArea(*place)) continue;
    // The receiver may have asked again (or anything else) during the call: remove this place only.
    if (!_fullDishAreasQueue.empty() && _fullDishAreasQueue.front() == place) _fullDishAreasQueue.pop_front();
  }
}

void RingHearth::ShowFx() {
  if (!fx) return;
  fx->SetActive(true);
  fx->transform().SetLocalRotation(0);
  _fxElapsed = 0;
  _fxRunning = true;
}

// One full turn at an even pace; the rotation is set from the elapsed time, never by the
// shortest way between two angles, so the flourish really goes all the way round.
void RingHearth::AdvanceFx(float deltaSeconds) {
  if (!_fxRunning) return;
  if (!fx) {
    _fxRunning = false;
    return;
  }
  _fxElapsed += deltaSeconds;
  if (_fxElapsed >= kFxSeconds) {
    fx->transform().SetLocalRotation(0);
    fx->SetActive(false);
    _fxRunning = false;
    return;
  }
  fx->transform().SetLocalRotation(360.0f * _fxElapsed / kFxSeconds);
}

}  // namespace game
