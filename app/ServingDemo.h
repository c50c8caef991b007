// The demo scene of the headless program: a turning serving counter, two producers that
// put plates on it and three consumers that are handed the plates and eat them.
#pragma once

#include <ostream>
#include <vector>

#include "app/DemoTally.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/RingHearth.h"

namespace app {

class DemoConsumer;

class ServingDemo {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  static constexpr float kTurnsPerMinute = 6;
  static constexpr int kConsumerCount = 3;

  ServingDemo();

  // Runs the scene on the fixed-step clock for the whole frames that fit in seconds.
  void Run(double seconds);
  const DemoTally& tally() const { return _tally; }
  // Plates on the counter (waiting, or given to a consumer on its way), and consumers waiting.
  int PlatesOnCounter() const;
  int PlatesGivenButNotTaken() const;
  int ConsumersWaiting() const;
  void WriteReport(std::ostream& out) const;

 private:
  void Build();

  DemoTally _tally;  // declared before the world, so it outlives every component
  engine::World _world;
  engine::Ref<game::RingHearth> _ring;
  std::vector<engine::Ref<DemoConsumer>> _consumers;
};

}  // namespace app
