#include "game/Client.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/async/Delay.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/ClientMoneyPopup.h"
#include "game/ClientMoneyPopupPool.h"
#include "game/ClientPop.h"
#include "game/Dish.h"
#include "game/DishArea.h"
#include "game/Food.h"
#include "game/Money.h"
#include "game/Seat.h"

namespace game {

namespace {

constexpr float kWineHeldAt = 0.8f;  // a glass is held a little closer than a plate
constexpr float kPlateHeldAt = 1.0f;

constexpr int kEatenItemOrderRaise = 10;  // the item being eaten is drawn over the rest of the plate

void MoveSpritesToLayer(engine::GameObject& object, const char* layer) {
  object.ForEachInChildren<engine::SpriteRenderer>(true, [layer](engine::SpriteRenderer& sprite) {
    sprite.SetSortingLayerName(layer);
  });
}

// A copy of the template under path at a world position, unrotated. A template that is
// missing (logged by the registry) or lacks its component still gives a working T, so
// the money it carries is never lost.
template <typename T>
T& FromTemplate(engine::World& world, std::string_view path, engine::GameObject* parent, engine::Vec3 position) {
  const engine::Prefab prefab = world.prefabs().Find(path);
  engine::GameObject& object =
      prefab.valid() ? prefab.Instantiate(world, parent) : world.CreateObject(std::string(path), parent);
  object.transform().SetPosition(position);
  object.transform().SetRotation(0);
  if (T* component = object.GetComponent<T>()) return *component;
  engine::Log::Error("template \"", path, "\" lacks the component it is made for; adding one");
  return object.AddComponent<T>();
}

// The top object of the hierarchy; a customer that is a root itself has none to give.
engine::GameObject* TopObjectAbove(engine::GameObject& object) {
  engine::GameObject* top = object.parent();
  while (top && top->parent()) top = top->parent();
  return top;
}

}  // namespace

// The plate a customer takes becomes its child: its place is made with the customer.
void Client::Awake() {
  _render = gameObject().Find(kRenderName);
  gameObject().ReserveChildren(1);
}

engine::NavAgent* Client::Ai() {
  if (!_aiLookedUp) {
    _ai = gameObject().GetComponent<engine::NavAgent>();
    _aiLookedUp = true;
  }
  return _ai.get();
}

float Client::Speed() {
  engine::NavAgent* agent = Ai();
  return agent ? agent->speed : 0;
}

void Client::SetSpeed(float unitsPerSecond) {
  if (engine::NavAgent* agent = Ai()) {
    agent->speed = unitsPerSecond;
  } else {
    engine::Log::Error("Client \"", gameObject().name(), "\": no navigation agent to give a walking speed");
  }
}

void Client::Init(Seat& seat, engine::Ref<engine::GameObject> leavePos, engine::Ref<IDishAreaScheduler> foodsScheduler,
                  engine::Ref<IDishAreaScheduler> winesScheduler) {
  _ownSeat = &seat;
  _leavePos = std::move(leavePos);
  _foodsScheduler = std::move(foodsScheduler);
  _winesScheduler = std::move(winesScheduler);
  SetState(ClientState::WaitFood);
}

// The place is locked before anything else changes, so a place someone else holds is
// refused (by its own error) without touching this customer.
bool Client::AllocDishArea(DishArea& dishArea) {
  if (IsDestroying() || _state != ClientState::WaitFood) return false;
  dishArea.SetLock(true);
  SetOwnDishArea(&dishArea);
  --chance;
  SetState(ClientState::EatFood);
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
  SetOwnDishArea(nullptr);
  SetOwnDish(&plate);
}

void Client::EatFood(std::function<void()> onComplete) { engine::StartTask(*this, EatSequence(std::move(onComplete))); }

engine::Task Client::EatSequence(std::function<void()> onComplete) {
  const engine::Ref<Dish> plate = _ownDish;
  if (plate) MoveSpritesToLayer(plate->gameObject(), "TableFood");
  for (int slot = 1; slot <= Dish::kSlotCount && plate; ++slot)
    if (const engine::Ref<Food> item = plate->TakeFood(slot)) co_await EatItem(*item);
  if (plate) plate->gameObject().Destroy();
  SetOwnDish(nullptr);
  ChooseNextState();
  if (onComplete) onComplete();
}

// At pace 0 (a restaurant without speed) the customer holds its item until a pace is set.
engine::Task Client::EatItem(Food& food) {
  const engine::Ref<Food> item = &food;
  co_await engine::WaitUntil([this] { return _eatSpeed > 0; });
  if (!item) co_return;
  const double seconds = 1.0 / static_cast<double>(_eatSpeed);
  engine::SpriteRenderer* sprite = item->gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
  if (sprite) sprite->SetSortingOrder(sprite->sortingOrder() + kEatenItemOrderRaise);
  if (auto* animator = gameObject().GetComponentInChildren<engine::Animator>(true)) animator->Play("Eat", _eatSpeed);
  engine::Tweens::MoveTo(item->transform(), transform().position(), static_cast<float>(seconds));
  co_await engine::Delay(seconds / 3);
  if (!item) co_return;  // cleared away meanwhile: nothing to pay
  if (sprite) sprite->SetEnabled(false);
  co_await engine::Delay(seconds * 2 / 3);
  if (!item) co_return;

  ClientMoneyPopup& label = MoneyLabelAt(transform().position());
  _tipValue += item->value * static_cast<double>(kTipFactor);
  _eaten.Invoke(*item, label);
  item->gameObject().Destroy();
  co_await engine::Delay(kPauseAfterItemSeconds);
}

ClientMoneyPopup& Client::MoneyLabelAt(engine::Vec3 position) {
  if (_moneyPopupPool)
    if (ClientMoneyPopup* kept = _moneyPopupPool->Take(position)) return *kept;
  ClientMoneyPopup& label = FromTemplate<ClientMoneyPopup>(world(), kMoneyPopupResource, nullptr, position);
  if (_moneyPopupPool) label.KeepIn(_moneyPopupPool);
  return label;
}

void Client::ChooseNextState() {
  if (chance == 0) {
    SetState(ClientState::HappyLeave);
  } else if (eatChance != 0) {
    SetState(ClientState::WaitFood);
  } else if (BarIsOpen()) {
    SetState(drinkChance != 0 ? ClientState::WaitFood : ClientState::HappyLeave);
  } else {
    SetState(ClientState::HappyLeave);
  }
}

void Client::PayTip(std::function<void()> finish) { engine::StartTask(*this, TipSequence(std::move(finish))); }

// The pile belongs to the top of the customer's hierarchy, so it stays when the customer goes.
engine::Task Client::TipSequence(std::function<void()> finish) {
  if (clientPop) clientPop->SetHappy();
  const engine::Vec3 onTable = transform().position() + engine::Vec3(transform().up());
  Money& pile = FromTemplate<Money>(world(), kTipPileResource, TopObjectAbove(gameObject()), onTable);
  pile.Value = _tipValue;
  _leaving.Invoke(false, _tipValue);
  if (Seat* seat = _ownSeat.get()) {
    seat->Money = &pile;
  } else {
    engine::Log::Warning("Client \"", gameObject().name(), "\": tip of ", _tipValue, " left without a seat");
  }
  co_await engine::Delay(kTipPileSeconds);
  if (finish) finish();
}

void Client::FreeSeat() {
  if (Seat* seat = _ownSeat.get()) seat->SetOwnClient(nullptr);
  _ownSeat = nullptr;
}

void Client::OnDestroy() {
  FreeFood();
  if (Seat* seat = _ownSeat.get()) seat->NoteOwnerGoing();
}

void Client::FreeFood() {
  DishArea* place = _ownDishArea.get();
  if (!place || !place->Lock()) return;
  place->SetLock(false);
  SetOwnDishArea(nullptr);  // not its place any more: the plate stays there for someone else
  SetOwnDish(nullptr);
}

void Client::Angry() {
  if (_state != ClientState::AngryLeave) _leaving.Invoke(true, 0.0);
  SetState(ClientState::AngryLeave);
  if (clientPop) clientPop->SetAngry();
}

bool Client::HaveNoFood() const { return !_ownDish && !_ownDishArea; }

void Client::SetRenderActive(bool active) {
  if (_render) _render->SetActive(active);
  if (auto* animator = gameObject().GetComponentInChildren<engine::Animator>(true)) animator->SetEnabled(active);
}

}  // namespace game
