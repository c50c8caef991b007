// One customer: it holds a seat, asks the counter or the bar for a course, takes the plate
// from the place it is given, eats it item by item (paying each item as it goes and putting
// a fifth of it on its tip), and leaves happy with a tip pile on its seat, or angry without.
//
// Its behaviour tree decides when each operation runs; the customer only keeps the state
// and carries the operations out. Places are accepted only while it waits for food, so a
// customer on its way out never locks a place.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "game/ClientState.h"
#include "game/Dish.h"
#include "game/DishArea.h"
#include "game/IDishAreaReceiver.h"
#include "game/IDishAreaScheduler.h"
#include "game/Seat.h"

namespace game {

class ClientMoneyPopup;
class ClientPop;
class Food;

class Client : public engine::Component, public IDishAreaReceiver {
 public:
  // The share of each item's worth that goes on the tip: the single-precision 0.2, so a
  // tip carries its tiny excess over a fifth (0.20000000298023224 in double arithmetic).
  static constexpr float kTipFactor = 0.2f;
  // The name of the figure's child object.
  static constexpr const char* kRenderName = "client";

  // Authored per customer template.
  int chance = 1;       // courses it will still be served; one less per place it accepts
  int drinkChance = 0;  // wines it may still ask for
  int eatChance = 1;    // food plates it may still ask for
  engine::Ref<ClientPop> clientPop;

  // Seats the customer and points it at its exit and its two stations; it waits for food.
  void Init(Seat& seat, engine::Ref<engine::GameObject> leavePos, engine::Ref<IDishAreaScheduler> foodsScheduler,
            engine::Ref<IDishAreaScheduler> winesScheduler);

  // Accepts the place only while waiting for food (and not on its way out of the scene):
  // locks it for itself, counts one course served and turns to EatFood.
  bool AllocDishArea(DishArea& dishArea) override;
  // Asks the bar (when it is open and a wine is still due, sometimes at random) or else
  // the counter for the next course.
  void RequestFoodsOrWines();
  // On arrival at its place: releases it, takes its plate and carries it (drawn as carried).
  void TakeFood();

  // Gives the seat up.
  void FreeSeat();
  // Releases a place it still holds locked and lets go of it; the plate stays there for
  // someone else.
  void FreeFood();
  // Turns angry (it will leave without a tip) and shows so.
  void Angry();
  // Neither a plate nor a place.
  bool HaveNoFood() const;
  // Shows or hides the figure and switches its animation player on or off with it.
  void SetRenderActive(bool active);

  int Chance() const { return chance; }
  double TipValue() const { return _tipValue; }

  ClientState State() const { return _state; }
  void SetState(ClientState state) { _state = state; }
  // Items eaten per second.
  float EatSpeed() const { return _eatSpeed; }
  void SetEatSpeed(float itemsPerSecond) { _eatSpeed = itemsPerSecond; }
  // The exit it walks to when leaving.
  const engine::Ref<engine::GameObject>& LeavePos() const { return _leavePos; }
  void SetLeavePos(engine::Ref<engine::GameObject> exit) { _leavePos = std::move(exit); }
  Seat* OwnSeat() const { return _ownSeat.get(); }
  void SetOwnSeat(Seat* seat) { _ownSeat = seat; }
  Dish* OwnDish() const { return _ownDish.get(); }
  void SetOwnDish(Dish* dish) { _ownDish = dish; }
  DishArea* OwnDishArea() const { return _ownDishArea.get(); }
  void SetOwnDishArea(DishArea* dishArea) { _ownDishArea = dishArea; }
  IDishAreaScheduler* FoodsScheduler() const { return _foodsScheduler.get(); }
  void SetFoodsScheduler(engine::Ref<IDishAreaScheduler> scheduler) { _foodsScheduler = std::move(scheduler); }
  IDishAreaScheduler* WinesScheduler() const { return _winesScheduler.get(); }
  void SetWinesScheduler(engine::Ref<IDishAreaScheduler> scheduler) { _winesScheduler = std::move(scheduler); }

  // Raised once per item eaten, with the money label made for it.
  engine::Event<Food&, ClientMoneyPopup&>& Eaten() { return _eaten; }

 protected:
  void Awake() override;

 private:
  bool BarIsOpen() const;
  void AskForWine();
  void AskForFood();

  engine::Ref<engine::GameObject> _render;
  ClientState _state = ClientState::WaitFood;
  float _eatSpeed = 1;
  engine::Ref<engine::GameObject> _leavePos;
  engine::Ref<Seat> _ownSeat;
  engine::Ref<Dish> _ownDish;
  engine::Ref<DishArea> _ownDishArea;
  engine::Ref<IDishAreaScheduler> _foodsScheduler;
  engine::Ref<IDishAreaScheduler> _winesScheduler;
  engine::Event<Food&, ClientMoneyPopup&> _eaten;
  double _tipValue = 0;
};

}  // namespace game
