// One run of the game: the world with its "Menu" scene, the store's write-outs, and the
// ways to run it — in a window, or headless on the fixed frame clock with a status line
// per game minute and a report.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/PlatformHost.h"
#include "app/TextLanguage.h"
#include "engine/core/World.h"
#include "engine/platform/PlainPreferenceStore.h"
#include "engine/platform/PreferenceStoreLoop.h"
#include "app/script/ScriptRunner.h"
#include "engine/core/Ref.h"
#include "ui/main/MainScreen.h"

namespace engine {
class Graphics;
}

namespace ui {
class UpgradePanels;
}

namespace game {
class GameController;
}

namespace app {

class GameSession {
 public:
  static constexpr int kFinishMilliseconds = 3000;
  static constexpr float kFrameSeconds = 1.0f / 60.0f;  // the fixed frame clock's frame

  // Prepares the save as the options ask (--max-out, --skip-tutorial, --seed) and builds
  // the scene.
  explicit GameSession(const CommandLine& options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Runs as the options say and returns the program's exit code.
  int Run(std::ostream& out);
  // The first half of Run: the graphics (headless when asked or when there is no display)
  // and the camera. False, with a message, when the scene could not be built.
  bool Open(std::ostream& out);

  engine::World& world() { return _world; }
  // The restaurant of --view fully open and full of customers, with the main screen over
  // it: the scene --bench-frames times.
  game::Restaurant& MakeBusiest(std::ostream& out);
  // The graphics set-up once Open has made it, else null.
  engine::Graphics* graphics() const { return _graphics.get(); }
  game::GameController& controller() { return *_controller; }
  // False when the scene could not be built (then Run only reports it).
  bool hasController() const { return _controller != nullptr; }

  // For runs faster than real time: the stores are written once a real second rather than
  // once a game second.
  void WriteStoresOnWallClock();
  // Runs game seconds on the fixed frame clock, in frames of frameSeconds.
  void RunFixed(double seconds, float frameSeconds = kFrameSeconds);
  // What the run did: balance, meals eaten, and each open restaurant's figures.
  void WriteReport(std::ostream& out) const;
  // One line of where the game stands: game minute, balance, and per open restaurant its
  // speed level, seats open and held, customers present and income per second.
  void WriteStatus(std::ostream& out) const;

 private:
  // Builds "Menu" (at the start and after every restart): the game half, then the client.
  void BuildMenu(engine::World& world);
  // How long a headless run lasts.
  enum class Length { Given, UntilInterrupted, NoDisplayDefault };

  void PrepareSave();
  // Television mode: --tv, or "TVMode" in the client configuration.
  bool TVMode() const;
  int RunOpened(std::ostream& out);
  void PlaceCamera();
  // Loads --script and sets its runner going; false (said on out) when it cannot be read.
  bool StartScript(std::ostream& out);
  // Whether the run is over by the script: every command done, or one failed.
  bool ScriptOver() const;
  // After the run: a failed script's line and reason; false when it failed.
  bool ReportScript(std::ostream& out) const;
  static ui::MainScreenLinks MainScreenLinks();
  void BuildRewards(engine::World& world, ui::MainScreen& screen, ui::UpgradePanels& panels,
                    const ui::MainScreenLinks& links);
  int RunWindowed(std::ostream& out);
  int RunHeadless(std::ostream& out, Length length);
  int RunBench(std::ostream& out);
  bool WriteScreenshot(std::ostream& out);
  // F12: a screenshot into the pictures folder, and a tip that says where (or that it failed).
  void SaveDesktopScreenshot();
  void Stop();
  // Lets the service platform's requests in flight finish (bounded by kFinishMilliseconds of
  // real time), for runs on the fixed clock that end faster than the network answers.
  void FinishRequests();
  void WriteServicesReport(std::ostream& out) const;

  CommandLine _options;
  engine::World _world;
  engine::PreferenceStoreLoop _prefsLoop{_world};
  engine::PreferenceStoreLoop _settingsLoop{_world, &engine::PlainPreferenceStore::Shared()};
  PlatformHost _platform{_world, _options};
  std::unique_ptr<engine::Graphics> _graphics;
  std::unique_ptr<TextLanguage> _textLanguage;
  game::GameController* _controller = nullptr;
  engine::Ref<ScriptRunner> _script;
  long _mealsEaten = 0;
  double _mealIncome = 0;
  std::vector<engine::Subscription> _counters;
};

}  // namespace app
