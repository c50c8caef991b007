#include "game/Client.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ClientPop.h"
#include "game/Dish.h"
#include "game/DishArea.h"
#include "game/Seat.h"

namespace game {

namespace {

constexpr float kWineHeldAt = 0.8f;  // a glass is held a little closer than a plate
constexpr float kPlateHeldAt = 1.0f;

void MoveSpritesToLayer(engine::GameObject& object, const char* layer) {
  for (engine::SpriteRenderer* sprite : object.GetComponentsInChildren<engine::SpriteRenderer>(true))
    sprite->SetSortingLayerName(layer);
}

}  // namespace

void Client::Awake() { _render = gameObject().Find(kRenderName); }

void Client::Init(Seat& seat, engine::Ref<engine::GameObject> leavePos, engine::Ref<IDishAreaScheduler> foodsScheduler,
                  engine::Ref<IDishAreaScheduler> winesScheduler) {
  _ownSeat = &seat;
  _leavePos = std::move(leavePos);
  _foodsScheduler = std::move(foodsScheduler);
  _winesScheduler = std::move(winesScheduler);
  _state = ClientState::WaitFood;
}

// The place is locked before anything else changes, so a place someone else holds is
// refused (by its own error) without touching this customer.
bool Client::AllocDishArea(DishArea& dishArea) {
  if (IsDestroying() || _state != ClientState::WaitFood) return false;
  dishArea.SetLock(true);
  _ownDishArea = &dishArea;
  --chance;
  _state = ClientState::EatFood;
  return true;
}

bool Client::BarIsOpen() const { return _winesScheduler && _winesScheduler->CanSchedule(); }

void Client::RequestFoodsOrWines() {
  if (drinkChance != 0 && BarIsOpen()) {
    const bool wine = eatChance == 0 || engine::Random::Range(0, 2) == 1;
    wine ? AskForWine() : AskForFood();
    return;
  }
  AskForFood();
}

void Client::AskForWine() {
  _winesScheduler->RequestDishArea(this);
  --drinkChance;
}

// Food is asked for even when no plate is due any more: a customer always gets a course.
void Client::AskForFood() {
  if (_foodsScheduler) {
    _foodsScheduler->RequestDishArea(this);
  } else {
    engine::Log::Error("Client \"", gameObject().name(), "\": no serving counter to ask for food");
  }
  --eatChance;
}

void Client::TakeFood() {
  DishArea* place = _ownDishArea.get();
  if (!place) {
    engine::Log::Error("Client \"", gameObject().name(), "\": no place to take a plate from");
    return;
  }
  place->SetLock(false);
  Dish& plate = place->TakeDish();
  engine::Transform& self = transform();
  const float reach = plate.Type() == DishType::Wine ? kWineHeldAt : kPlateHeldAt;
  plate.gameObject().SetParent(&gameObject(), true);
  plate.transform().SetPosition(self.position() + engine::Vec3(self.up() * reach));
  plate.transform().SetLocalRotation(0);
  MoveSpritesToLayer(plate.gameObject(), "HumanFood");
  _ownDishArea = nullptr;
  _ownDish = &plate;
}

void Client::FreeSeat() {
  if (Seat* seat = _ownSeat.get()) seat->SetOwnClient(nullptr);
  _ownSeat = nullptr;
}

void Client::FreeFood() {
  DishArea* place = _ownDishArea.get();
  if (!place || !place->Lock()) return;
  place->SetLock(false);
  _ownDishArea = nullptr;  // not its place any more: the plate stays there for someone else
  _ownDish = nullptr;
}

void Client::Angry() {
  _state = ClientState::AngryLeave;
  if (clientPop) clientPop->SetAngry();
}

bool Client::HaveNoFood() const { return !_ownDish && !_ownDishArea; }

void Client::SetRenderActive(bool active) {
  if (_render) _render->SetActive(active);
  if (auto* animator = gameObject().GetComponentInChildren<engine::Animator>(true)) animator->SetEnabled(active);
}

}  // namespace game
