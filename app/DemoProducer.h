// A stand-in chef for the demo scene: every few seconds it brings a new plate to the free
// place of the counter nearest to it, following the place protocol (lock, carry, unlock, put).
#pragma once

#include "app/DemoTally.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/Dish.h"
#include "game/DishArea.h"
#include "game/RingHearth.h"

namespace app {

class DemoProducer : public engine::Component {
 public:
  static constexpr float kCarrySeconds = 0.3f;

  DemoProducer(game::RingHearth& ring, DemoTally& tally, float secondsPerPlate)
      : _ring(&ring), _tally(&tally), _secondsPerPlate(secondsPerPlate) {}

 protected:
  void Update() override;

 private:
  game::DishArea* NearestFreePlace() const;
  void StartPlate(game::DishArea& place);
  void Carry(float deltaSeconds);

  engine::Ref<game::RingHearth> _ring;
  DemoTally* _tally;  // owned by the demo, which outlives its scene
  float _secondsPerPlate;
  float _untilNext = 0;
  engine::Ref<game::DishArea> _target;
  engine::Ref<game::Dish> _plate;
  engine::Vec3 _carryFrom{};
  float _carried = 0;
};

}  // namespace app
