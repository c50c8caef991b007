// A stand-in customer for the demo scene: it asks the counter for a plate, walks to the
// place it is given, carries the plate off, eats it, and asks again.
#pragma once

#include <utility>

#include "app/DemoTally.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Dish.h"
#include "game/DishArea.h"
#include "game/IDishAreaReceiver.h"
#include "game/IDishAreaScheduler.h"

namespace app {

class DemoConsumer : public engine::Component, public game::IDishAreaReceiver {
 public:
  static constexpr float kWalkSeconds = 0.8f;
  static constexpr float kSecondsPerItem = 1.0f;

  DemoConsumer(engine::Ref<game::IDishAreaScheduler> scheduler, DemoTally& tally)
      : _scheduler(std::move(scheduler)), _tally(&tally) {}

  bool AllocDishArea(game::DishArea& dishArea) override;
  bool Waiting() const { return _state == State::Waiting; }

 protected:
  void Start() override { Ask(); }
  void Update() override;

 private:
  enum class State { Waiting, Walking, Eating };

  void Ask();
  void TakePlate();
  void FinishPlate();

  engine::Ref<game::IDishAreaScheduler> _scheduler;
  DemoTally* _tally;  // owned by the demo, which outlives its scene
  State _state = State::Waiting;
  engine::Ref<game::DishArea> _place;
  engine::Ref<game::Dish> _plate;
  float _elapsed = 0;
  float _eatSeconds = 0;
  double _worth = 0;  // of the plate being eaten
};

}  // namespace app
