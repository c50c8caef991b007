/*
 * Runs each customer as a loop of three states. Waiting ends when the scheduler calls
 * AllocDishArea; Update then times the walk and the meal, and the end of the meal asks again. The
 * place stays locked from its allocation until TakePlate releases it.
 */
#include "app/DemoConsumer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Food.h"

namespace app {

// The state is set first because AllocDishArea refuses a place in any other state, even one
// offered from inside RequestDishArea.
void DemoConsumer::Ask() {
  _state = State::Waiting;
  if (_scheduler && _scheduler->CanSchedule()) _scheduler->RequestDishArea(this);
}

bool DemoConsumer::AllocDishArea(game::DishArea& dishArea) {
  if (_state != State::Waiting) return false;
  dishArea.SetLock(true);
  _place = &dishArea;
  _state = State::Walking;
  _elapsed = 0;
  ++_tally->platesHandedOut;
  return true;
}

void DemoConsumer::Update() {
  _elapsed += world().time().deltaTime();
  if (_state == State::Walking && _elapsed >= kWalkSeconds) TakePlate();
  else if (_state == State::Eating && _elapsed >= _eatSeconds) FinishPlate();
}

void DemoConsumer::TakePlate() {
  if (!_place || !_place->ExistDish()) {  // the place or its plate went away: ask again
    if (_place) _place->SetLock(false);
    _place = nullptr;
    Ask();
    return;
  }
  _place->SetLock(false);
  game::Dish& plate = _place->TakeDish();
  _place = nullptr;
  plate.gameObject().SetParent(&gameObject(), false);
  plate.transform().SetLocalPosition({0, 0.5f, 0});
  ++_tally->platesTaken;
  _plate = &plate;
  // Empty the slots now; the items stay on the plate until it is eaten up.
  int items = 0;
  _worth = 0;
  for (int slot = 1; slot <= game::Dish::kSlotCount; ++slot)
    if (const engine::Ref<game::Food> food = plate.TakeFood(slot)) {
      ++items;
      _worth += food->value;
    }
  // Three items take 3 seconds; an empty plate is finished on the next Update.
  _eatSeconds = kSecondsPerItem * static_cast<float>(items);
  _state = State::Eating;
  _elapsed = 0;
}

void DemoConsumer::FinishPlate() {
  ++_tally->platesEaten;
  _tally->worthEaten += _worth;
  if (_plate) _plate->gameObject().Destroy();
  _plate = nullptr;
  Ask();
}

}  // namespace app
