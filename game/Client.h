// One customer: it holds a seat, asks the counter or the bar for a course, takes the plate
// from the place it is given, eats it item by item (paying each item as it goes and putting
// a fifth of it on its tip), and leaves happy with a tip pile on its seat, or angry without.
//
// Its behaviour tree decides when each operation runs; the customer only keeps the state
// and carries the operations out. Places are accepted only while it waits for food, so a
// customer on its way out never locks a place.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/ai/NavAgent.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/EventSink.h"
#include "game/ClientState.h"
#include "game/Dish.h"
#include "game/DishArea.h"
#include "game/IDishAreaReceiver.h"
#include "game/IDishAreaScheduler.h"
#include "game/Seat.h"

namespace game {

class ClientMoneyPopup;
class ClientMoneyPopupPool;
class ClientPop;
class Food;
class Money;

class Client : public engine::Component, public IDishAreaReceiver {
 public:
  // The share of each item's worth that goes on the tip: the single-precision 0.2, so a
  // tip carries its tiny excess over a fifth (0.20000000298023224 in double arithmetic).
  static constexpr float kTipFactor = 0.2f;
  // The name of the figure's child object.
  static constexpr const char* kRenderName = "client";
  // The templates it makes its labels and tip piles from.
  static constexpr std::string_view kMoneyPopupResource = "Prefabs/ClientMoneyPopup";
  static constexpr std::string_view kTipPileResource = "Prefabs/Money";
  static constexpr float kTipPileSeconds = 1.0f;  // from the pile until the tip is paid
  static constexpr float kPauseAfterItemSeconds = 1.0f;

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
  // Back at its seat: eats the plate's items in slot order, each over 1 / EatSpeed seconds
  // and a one-second pause; every item pays at once (Eaten, with a money label) and puts a
  // fifth of its worth on the tip. Then the plate goes, the next state is chosen and
  // onComplete is called. An error ends the sequence without calling it.
  void EatFood(std::function<void()> onComplete);
  // Leaving happy: shows so, leaves the tip pile on its seat and calls finish one second later.
  void PayTip(std::function<void()> finish);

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

  // The navigation agent that walks the customer (on its own object), or null without one.
  engine::NavAgent* Ai();
  // Walking speed: the agent's maximum speed (0 without an agent).
  float Speed();
  void SetSpeed(float unitsPerSecond);

  int Chance() const { return chance; }
  double TipValue() const { return _tipValue; }

  ClientState State() const { return _state; }
  // Every change of state is announced on the life token, so the tree's state guards are
  // re-tested only after one.
  void SetState(ClientState state) {
    _state = state;
    NoteChanged();
  }
  // Items eaten per second.
  float EatSpeed() const { return _eatSpeed; }
  void SetEatSpeed(float itemsPerSecond) { _eatSpeed = itemsPerSecond; }
  // The exit it walks to when leaving.
  const engine::Ref<engine::GameObject>& LeavePos() const { return _leavePos; }
  void SetLeavePos(engine::Ref<engine::GameObject> exit) { _leavePos = std::move(exit); }
  Seat* OwnSeat() const { return _ownSeat.get(); }
  void SetOwnSeat(Seat* seat) { _ownSeat = seat; }
  // The plate it holds and the place it fetches one from: every change of either is
  // announced on the life token, as a change of state is (HaveNoFood reads them).
  Dish* OwnDish() const { return _ownDish.get(); }
  void SetOwnDish(Dish* dish) {
    _ownDish = dish;
    NoteChanged();
  }
  DishArea* OwnDishArea() const { return _ownDishArea.get(); }
  void SetOwnDishArea(DishArea* dishArea) {
    _ownDishArea = dishArea;
    NoteChanged();
  }
  IDishAreaScheduler* FoodsScheduler() const { return _foodsScheduler.get(); }
  void SetFoodsScheduler(engine::Ref<IDishAreaScheduler> scheduler) { _foodsScheduler = std::move(scheduler); }
  IDishAreaScheduler* WinesScheduler() const { return _winesScheduler.get(); }
  void SetWinesScheduler(engine::Ref<IDishAreaScheduler> scheduler) { _winesScheduler = std::move(scheduler); }
  // Where its money labels go when they have played out, and come from again; without
  // one each label is made from its template and destroys itself.
  void SetMoneyPopupPool(std::shared_ptr<ClientMoneyPopupPool> pool) { _moneyPopupPool = std::move(pool); }

  // Raised once per item eaten, with the money label made for it.
  engine::EventSink<Food&, ClientMoneyPopup&> Eaten() { return engine::SinkOf(_eaten); }
  // Raised once when the customer turns to leave: angry (tip 0), or happy with the tip it leaves.
  engine::EventSink<bool, double> Leaving() { return engine::SinkOf(_leaving); }

 protected:
  void Awake() override;
  // A customer that goes without leaving (its restaurant torn down, say) releases its place,
  // and tells a seat it still holds that it is going.
  void OnDestroy() override;

 private:
  bool BarIsOpen() const;
  void AskForWine();
  void AskForFood();
  engine::Task EatSequence(std::function<void()> onComplete);
  engine::Task EatItem(Food& item);
  ClientMoneyPopup& MoneyLabelAt(engine::Vec3 position);
  void ChooseNextState();
  engine::Task TipSequence(std::function<void()> finish);

  engine::Ref<engine::GameObject> _render;
  engine::Ref<engine::NavAgent> _ai;
  bool _aiLookedUp = false;
  ClientState _state = ClientState::WaitFood;
  float _eatSpeed = 1;
  engine::Ref<engine::GameObject> _leavePos;
  engine::Ref<Seat> _ownSeat;
  engine::Ref<Dish> _ownDish;
  engine::Ref<DishArea> _ownDishArea;
  engine::Ref<IDishAreaScheduler> _foodsScheduler;
  engine::Ref<IDishAreaScheduler> _winesScheduler;
  std::shared_ptr<ClientMoneyPopupPool> _moneyPopupPool;
  engine::Event<Food&, ClientMoneyPopup&> _eaten;
  engine::Event<bool, double> _leaving;
  double _tipValue = 0;
};

}  // namespace game
