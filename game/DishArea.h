// One place for a plate on the serving counter (or the bar), with the lock that reserves it.
//
// The protocol every producer and receiver follows:
//   1. a producer locks an unlocked, empty place and brings a new plate to it;
//   2. on arrival it unlocks the place and calls PutDish: the place is full and OnFull fires;
//   3. a receiver given the place locks it, so no one else uses it while it walks there;
//   4. on arrival the receiver unlocks it and calls TakeDish: the place is empty again;
//   5. a receiver that gives up while holding the lock unlocks it; the plate stays.
// A refused operation throws foundation::GameError and changes nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/EventSink.h"

namespace game {

class Dish;

class DishArea : public engine::Component {
 public:
  bool Lock() const { return _isLock; }
  // Locking a locked place throws "已经上锁"; releasing an unlocked one "已经释放".
  void SetLock(bool locked);
  // Throws "已经上锁，不能做任何做操作" while the place is locked.
  void CheckLock() const;

  // Whether a plate that still exists is on the place.
  bool ExistDish() const { return static_cast<bool>(_ownDish); }
  // Puts the plate here and raises OnFull; refused while locked or already holding a plate.
  void PutDish(Dish& dish);
  // Hands the plate over and empties the place; refused while locked or empty.
  Dish& TakeDish();

  // A plate has just been put here.
  engine::EventSink<> OnFull() { return engine::SinkOf(_onFull); }

 private:
  engine::Ref<Dish> _ownDish;
  bool _isLock = false;
  engine::Event<> _onFull;
};

}  // namespace game
