// One run of the game: the world with its "Menu" scene, the store's write-outs, and the
// ways to run it — in a window, or headless on the fixed frame clock with a report.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/PlatformHost.h"
#include "engine/core/World.h"
#include "engine/platform/PlainPreferenceStore.h"
#include "engine/platform/PreferenceStoreLoop.h"

namespace engine {
class Graphics;
}

namespace game {
class GameController;
}

namespace app {

class GameSession {
 public:
  explicit GameSession(const CommandLine& options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Runs as the options say and returns the program's exit code.
  int Run(std::ostream& out);

  engine::World& world() { return _world; }
  game::GameController& controller() { return *_controller; }
  // False when the scene could not be built (then Run only reports it).
  bool hasController() const { return _controller != nullptr; }

  // Runs game seconds on the fixed frame clock.
  void RunFixed(double seconds);
  // What the run did: balance, meals eaten, and each open restaurant's figures.
  void WriteReport(std::ostream& out) const;

 private:
  // Builds "Menu" (at the start and after every restart): the game half, then the client.
  void BuildMenu(engine::World& world);
  void PlaceCamera();
  int RunWindowed(std::ostream& out);
  int RunHeadless(std::ostream& out);
  int RunBench(std::ostream& out);
  bool WriteScreenshot(std::ostream& out);
  void Stop();

  CommandLine _options;
  engine::World _world;
  engine::PreferenceStoreLoop _prefsLoop{_world};
  engine::PreferenceStoreLoop _settingsLoop{_world, &engine::PlainPreferenceStore::Shared()};
  PlatformHost _platform{_world, _options};
  std::unique_ptr<engine::Graphics> _graphics;
  game::GameController* _controller = nullptr;
  long _mealsEaten = 0;
  double _mealIncome = 0;
  std::vector<engine::Subscription> _counters;
};

}  // namespace app
