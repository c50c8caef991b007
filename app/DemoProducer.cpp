/*
 * Delivers plates one at a time. Update either moves the plate under way or counts down to the
 * next one, so _target and _plate are set together in StartPlate and cleared together on arrival.
 * The target stays locked for the whole trip.
 */
#include "app/DemoProducer.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/Food.h"
#include "game/KeepRotation.h"

namespace app {

void DemoProducer::Update() {
  const float deltaSeconds = world().time().deltaTime();
  if (_target && _plate) {
    Carry(deltaSeconds);
    return;
  }
  if (_target) {  // the plate was destroyed on its way: free the place again
    _target->SetLock(false);
    _target = nullptr;
  }
  // Counts only between deliveries, so the carrying time comes on top of _secondsPerPlate. It
  // starts at 0, which makes the first plate due at once.
  _untilNext -= deltaSeconds;
  if (_untilNext > 0 || !_ring) return;
  if (game::DishArea* place = NearestFreePlace()) StartPlate(*place);  // else try again next frame
}

game::DishArea* DemoProducer::NearestFreePlace() const {
  game::DishArea* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (const engine::Ref<game::DishArea>& place : _ring->DishAreas()) {
    if (!place || place->Lock() || place->ExistDish()) continue;
    const float distance = engine::Vec3::Distance(place->transform().position(), transform().position());
    if (distance < nearestDistance) {
      nearest = place.get();
      nearestDistance = distance;
    }
  }
  return nearest;
}

// The plate starts at the producer and belongs to the place from the start, so it turns
// with the counter while it is carried there.
void DemoProducer::StartPlate(game::DishArea& place) {
  // Locked before the trip, so the place no longer counts as free while its plate is still on the
  // way.
  place.SetLock(true);
  engine::GameObject& plateObject = place.gameObject().AddChild("Dish");
  plateObject.transform().SetPosition(transform().position());
  plateObject.AddComponent<game::KeepRotation>();
  game::Dish& plate = plateObject.AddComponent<game::Dish>();
  plate.SetType(game::DishType::Food);
  const int items = engine::Random::Range(1, game::Dish::kSlotCount + 1);
  for (int slot = 1; slot <= items; ++slot) {
    engine::GameObject& item = plateObject.AddChild("Food");
    // Slots 1, 2 and 3 sit at x = -0.15, 0 and 0.15, centred on the plate.
    item.transform().SetLocalPosition({0.15f * static_cast<float>(slot - 2), 0, 0});
    game::Food& food = item.AddComponent<game::Food>();
    food.value = engine::Random::Range(5, 21);
    plate.PutFood(food, slot);
  }
  _target = &place;
  _plate = &plate;
  _carryFrom = plateObject.transform().localPosition();
  _carried = 0;
}

void DemoProducer::Carry(float deltaSeconds) {
  _carried += deltaSeconds;
  // Capped at 1 so a long frame cannot overshoot; 0.15 s of the 0.3 s gives 0.5. The path ends at
  // the local origin, which is the place itself.
  const float t = _carried >= kCarrySeconds ? 1.0f : _carried / kCarrySeconds;
  _plate->transform().SetLocalPosition(engine::Vec3::Lerp(_carryFrom, {}, t));
  if (t < 1) return;
  _target->SetLock(false);
  _target->PutDish(*_plate);
  ++_tally->platesMade;
  _plate = nullptr;
  _target = nullptr;
  _untilNext = _secondsPerPlate;
}

}  // namespace app
