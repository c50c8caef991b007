/*
 * Builds a small scene in which producers and consumers work with one turning ring, steps it at a
 * fixed frame length and reports the outcome. Construction wires the whole scene, and Run then
 * steps that same world. Producers and consumers are given one shared tally for their counts,
 * while plates on the counter and waiting consumers are counted from the live objects when asked.
 */
#include "app/ServingDemo.h"

#include <cmath>
#include <iomanip>
#include <string>

#include "app/DemoConsumer.h"
#include "app/DemoProducer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/FixedStepDriver.h"
#include "game/DishArea.h"
#include "game/Groove.h"

namespace app {
namespace {

// Used for both the groove's radius and the ring's dishRadius, so the two agree.
constexpr float kDishRadius = 2;

struct Spot {
  const char* name;
  engine::Vec3 position;
  float secondsPerPlate;  // producers only
};

constexpr Spot kProducers[] = {{"Chef 1", {-1.5f, -3.2f, 0}, 1.2f}, {"Chef 2", {1.5f, -3.2f, 0}, 1.6f}};
constexpr Spot kConsumers[ServingDemo::kConsumerCount] = {
    {"Customer 1", {-3.5f, 1.5f, 0}, 0}, {"Customer 2", {0, 3.8f, 0}, 0}, {"Customer 3", {3.5f, 1.5f, 0}, 0}};

}  // namespace

ServingDemo::ServingDemo() { Build(); }

// The ring is set up first because the producers and consumers are constructed with a reference to
// it.
void ServingDemo::Build() {
  engine::Random::Seed(1);  // the same story on every run
  engine::GameObject& restaurant = _world.CreateObject("Restaurant");

  engine::GameObject& ringObject = restaurant.AddChild("RingHearth");
  game::RingHearth& ring = ringObject.AddComponent<game::RingHearth>();
  _ring = &ring;
  ringObject.AddComponent<game::Groove>().radius = kDishRadius;
  for (std::size_t k = 0; k < game::RingHearth::kDishAreaCount; ++k)
    ring.dishAreas.push_back(&ringObject.AddChild("DishArea " + std::to_string(k + 1)).AddComponent<game::DishArea>());
  engine::GameObject& fx = ringObject.AddChild("Fx");
  fx.SetActive(false);
  ring.fx = &fx;
  ring.dishRadius = kDishRadius;
  // The places, the fx object and the radius are all assigned before the two init calls.
  ring.InitDishAreas();
  ring.Init();
  ring.SetSpeed(kTurnsPerMinute);

  for (const Spot& spot : kProducers) {
    engine::GameObject& chef = restaurant.AddChild(spot.name);
    chef.transform().SetLocalPosition(spot.position);
    chef.AddComponent<DemoProducer>(ring, _tally, spot.secondsPerPlate);
  }
  for (const Spot& spot : kConsumers) {
    engine::GameObject& customer = restaurant.AddChild(spot.name);
    customer.transform().SetLocalPosition(spot.position);
    _consumers.push_back(&customer.AddComponent<DemoConsumer>(engine::Ref<game::IDishAreaScheduler>(&ring), _tally));
  }
}

void ServingDemo::Run(double seconds) {
  engine::FixedStepDriver loop(_world, kFrameSeconds);
  loop.RunFor(seconds);
}

// A missing ring gives 0, and a place whose reference is empty adds nothing.
int ServingDemo::PlatesOnCounter() const {
  int plates = 0;
  if (!_ring) return 0;
  for (const engine::Ref<game::DishArea>& place : _ring->DishAreas()) plates += place && place->ExistDish() ? 1 : 0;
  return plates;
}

// With 7 plates handed out and 5 taken, 2 are still promised to consumers.
int ServingDemo::PlatesGivenButNotTaken() const { return _tally.platesHandedOut - _tally.platesTaken; }

int ServingDemo::ConsumersWaiting() const {
  int waiting = 0;
  for (const engine::Ref<DemoConsumer>& consumer : _consumers) waiting += consumer && consumer->Waiting() ? 1 : 0;
  return waiting;
}

void ServingDemo::WriteReport(std::ostream& out) const {
  const double seconds = _world.time().time();
  // Worked out from the clock and the nominal speed, not read from the ring: 90 s at 6 turns per
  // minute gives 90 * 6 / 60 = 9 turns.
  const double turns = seconds * kTurnsPerMinute / 60.0;
  // These settings stay on the caller's stream, so a precision holds until the next one is set: 0
  // prints the speed as 6, and 2 comes back for the worth.
  out << std::fixed << std::setprecision(2);
  out << "Serving counter demo: " << seconds << " s of simulated time (" << _world.time().frameCount()
      << " frames of 1/60 s)\n";
  out << "  the counter turned " << turns << " times at " << std::setprecision(0) << kTurnsPerMinute
      << " turns per minute, carrying " << game::RingHearth::kDishAreaCount << " places\n";
  out << "  plates made:       " << _tally.platesMade << "\n";
  out << "  plates handed out: " << _tally.platesHandedOut << "\n";
  out << "  plates taken:      " << _tally.platesTaken << "\n";
  out << "  plates eaten:      " << _tally.platesEaten << ", worth " << std::setprecision(2) << _tally.worthEaten << "\n";
  out << "  now on the counter: " << PlatesOnCounter() << " plates (" << PlatesGivenButNotTaken()
      << " given to a consumer on its way); consumers waiting: " << ConsumersWaiting() << " of " << kConsumerCount
      << "\n";
}

}  // namespace app
