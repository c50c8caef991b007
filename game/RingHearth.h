// The turning serving counter: twelve places ride on it, and every frame it hands the
// full ones, in the order they were filled, to the receivers in the order they asked.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/tween/Tween.h"
#include "game/DishArea.h"
#include "game/DishAreaDispatcher.h"
#include "game/IDishAreaScheduler.h"

namespace game {

class RingHearth : public engine::Component, public IDishAreaScheduler {
 public:
  static constexpr std::size_t kDishAreaCount = 12;
  static constexpr float kFxSeconds = 0.6f;

  // Authored with the scene.
  float dishRadius = 0;                         // the circle the places sit on
  std::vector<engine::Ref<DishArea>> dishAreas;  // the places, children of the ring
  engine::Ref<engine::GameObject> fx;            // the flourish after a speed upgrade

  // Turns per minute; nothing is handed out while it is 0.
  float Speed() const { return _speed; }
  void SetSpeed(float turnsPerMinute) { _speed = turnsPerMinute; }

  // Empties both queues and starts listening for plates put on the places.
  void Init();
  // A fresh copy of the places, in the counter's order.
  std::vector<engine::Ref<DishArea>> DishAreas() const { return dishAreas; }

  void RequestDishArea(engine::Ref<IDishAreaReceiver> receiver) override;
  bool CanSchedule() const override { return true; }

  // Shows fx for one full turn over kFxSeconds, then hides it again.
  void ShowFx();

  // Lays the places out on the circle: place k at 15 + 30k degrees, facing outwards.
  // Throws "盘子的数量不是12个" unless there are exactly twelve places.
  void InitDishAreas();

  std::size_t WaitingReceiverCount() const { return _dispatcher.WaitingReceiverCount(); }
  std::size_t QueuedDishAreaCount() const { return _dispatcher.QueuedDishAreaCount(); }

 protected:
  void Update() override;

 private:
  void Turn(float deltaSeconds);

  float _speed = 0;
  DishAreaDispatcher _dispatcher;  // the customers waiting for a plate and the full places
  std::vector<engine::Subscription> _onFullSubscriptions;
  engine::Tween _fxTween;
};

}  // namespace game
