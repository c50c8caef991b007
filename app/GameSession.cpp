#include "app/GameSession.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameTimer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/time/RealTimeDriver.h"
#include "game/GameController.h"
#include "game/data/money/CurrencyTool.h"
#include "game/scene/MenuScene.h"
#include "game/scene/RestaurantLayout.h"
#include "ui/audio/AudioManager.h"

namespace app {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

int ViewIndex(const std::string& view, std::ostream& out) {
  if (view.empty()) return 0;
  const auto& ids = game::MenuScene::RestaurantIDs();
  const auto it = std::find(ids.begin(), ids.end(), view);
  if (it != ids.end()) return static_cast<int>(it - ids.begin());
  out << "bistro: no restaurant '" << view << "'; showing the first\n";
  return 0;
}

}  // namespace

GameSession::GameSession(const CommandLine& options) : _options(options) {
  _world.RegisterScene(std::string(game::MenuScene::kName), [this](engine::World& world) { BuildMenu(world); });
  _world.LoadScene(std::string(game::MenuScene::kName));
}

void GameSession::BuildMenu(engine::World& world) {
  _platform.BeforeMenu();
  _counters.clear();
  _controller = &game::MenuScene::Build(world);
  world.CreateObject("AudioManager").AddComponent<ui::AudioManager>();
  PlatformHost::StartClient(world);
  // A controller whose start failed (a broken configuration, say) has no restaurants mapped.
  if (_controller->RestaurantsMap.empty()) {
    _controller = nullptr;
    return;
  }
  for (const auto& restaurant : _controller->restaurants)
    _counters.push_back(restaurant->ClientEaten().Subscribe([this](game::Food& food, game::ClientMoneyPopup&) {
      ++_mealsEaten;
      _mealIncome += food.value;
    }));
}

GameSession::~GameSession() { Stop(); }

void GameSession::Stop() {
  _world.Quit();  // components hear it, and the store writes everything out
}

void GameSession::PlaceCamera() {
  engine::GameObject& camera = _world.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>();
  const int index = ViewIndex(_options.view(), std::cerr);
  camera.transform().SetLocalPosition({0, game::RestaurantLayout::RestaurantY(index), -10});
  for (std::size_t i = 0; i < _controller->restaurants.size(); ++i)
    _controller->restaurants[i]->SetRenderActive(static_cast<int>(i) == index);
}

int GameSession::Run(std::ostream& out) {
  if (!_controller) {
    out << "bistro: the game scene could not be built (see the log)\n";
    return 1;
  }
  engine::GraphicsOptions graphics;
  graphics.headless = _options.headless() || _options.benchFrames() > 0;
  _graphics = std::make_unique<engine::Graphics>(_world, graphics);
  PlaceCamera();
  if (_options.benchFrames() > 0) return RunBench(out);
  if (_graphics->windowed()) return RunWindowed(out);
  return RunHeadless(out);
}

int GameSession::RunWindowed(std::ostream& out) {
  engine::AudioDevice::Open();
  engine::Subscription muteWhilePaused =
      _world.OnApplicationPause().Subscribe([](bool paused) { engine::AudioDevice::PauseAll(paused); });
  engine::RealTimeDriver driver(_world);
  driver.Run(
      [this] {
        const bool open = _graphics->PollEvents();
        // A minimised window is the desktop's way of sending the game to the background.
        if (engine::Window* window = _graphics->window()) _world.SetApplicationPaused(window->minimized());
        return open;
      },
      _options.secondsGiven() ? _options.seconds() : 0);
  if (!_options.screenshot().empty() && !WriteScreenshot(out)) return 1;
  WriteReport(out);
  return 0;
}

int GameSession::RunHeadless(std::ostream& out) {
  RunFixed(_options.seconds());
  if (!_options.screenshot().empty() && !WriteScreenshot(out)) return 1;
  WriteReport(out);
  return 0;
}

// The busiest scene: the viewed restaurant fully open and full of customers, then timed.
int GameSession::RunBench(std::ostream& out) {
  game::Restaurant& busy = *_controller->restaurants[static_cast<std::size_t>(ViewIndex(_options.view(), out))];
  if (busy.IsLock()) busy.Unlock();
  for (int i = 0; i < game::Restaurant::kCookHearthCount; ++i)
    if (!busy.GetCookHearthByIndex(i).IsUnlocked()) busy.GetCookHearthByIndex(i).Unlock();
  if (!busy.Bar().IsUnlocked()) busy.Bar().Unlock();
  for (const auto& seat : busy.AllSeats())
    if (seat->SeatState() == game::SeatState::Lock) seat->UnLock();
  busy.SetSpeedLevel(std::max(busy.SpeedLevel(), 5));
  RunFixed(60);  // let the customers come in and sit down
  const engine::FrameTimer timer = _graphics->BenchFrames(_options.benchFrames(), kFrameSeconds);
  out << std::fixed << std::setprecision(3) << "frames: " << _options.benchFrames()
      << "\nmedian frame: " << timer.Median() * 1000 << " ms"
      << "\n99th percentile frame: " << timer.Percentile(99) * 1000 << " ms"
      << "\ndraw calls per frame: " << timer.MeanDrawCalls() << "\n";
  return 0;
}

bool GameSession::WriteScreenshot(std::ostream& out) {
  if (_graphics->SaveScreenshot(_options.screenshot())) {
    out << "screenshot: " << _options.screenshot() << "\n";
    return true;
  }
  out << "bistro: could not write the screenshot " << _options.screenshot() << "\n";
  return false;
}

// Until the time is up, or the game quits (the host's quit).
void GameSession::RunFixed(double seconds) {
  engine::FixedStepDriver driver(_world, kFrameSeconds);
  const long long frames = std::llround(seconds / static_cast<double>(kFrameSeconds));
  for (long long frame = 0; frame < frames && !_world.quitRequested(); ++frame) driver.RunFrames(1);
}

void GameSession::WriteReport(std::ostream& out) const {
  using game::CurrencyTool;
  out << "after " << std::fixed << std::setprecision(1) << _world.time().time() << " s of game time:\n"
      << "  balance " << CurrencyTool::CurrencyFormat(_controller->MoneyServices().Value(), "F1", true) << ", "
      << _mealsEaten << " items eaten for " << CurrencyTool::CurrencyFormat(_mealIncome, "F1", true) << "\n";
  for (const auto& r : _controller->restaurants) {
    if (r->IsLock()) continue;
    out << "  " << r->ID << ": speed level " << r->SpeedLevel() << ", " << r->clientFactory->ActiveClients().size()
        << " customers in, earning " << CurrencyTool::CurrencyFormat(r->SecondRate(), "F1", true)
        << "/s (estimate " << CurrencyTool::CurrencyFormat(r->OutputRate(), "F1", true) << "/s)\n";
  }
}

}  // namespace app
