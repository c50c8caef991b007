#include "app/GameSession.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cmath>
#include <exception>
#include <iomanip>
#include <iostream>

#include "app/Interrupts.h"
#include "app/Startup.h"
#include "client/PexaCenter.h"
#include "client/PexaFiles.h"
#include "app/AdTrial.h"
#include "client/ModMenuBoot.h"
#include "client/NativeBackPress.h"
#include "client/ads/AdPictures.h"
#include "client/settings/ClientSettings.h"
#include "client/ads/RewardedVideoAds.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/display/Graphics.h"
#include "engine/display/Window.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/WebRequests.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameTimer.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/time/RealTimeDriver.h"
#include "game/GameController.h"
#include "game/art/ArtCatalog.h"
#include "game/data/money/CurrencyTool.h"
#include "foundation/prefs/PrefsAES.h"
#include "game/scene/MaxedSave.h"
#include "game/scene/MenuScene.h"
#include "game/scene/RestaurantLayout.h"
#include "ui/ModMenu.h"
#include "ui/widgets/CommonTip.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/LocalizedUtil.h"
#include "host/PhotoSaver.h"
#include <ctime>
#include <filesystem>
#include "ui/UITemplates.h"
#include "ui/audio/AudioManager.h"
#include "ui/settings/SettingsPlatform.h"
#include "ui/ads/AdController.h"
#include "ui/controller/UIController.h"
#include "ui/main/MainScreen.h"
#include "ui/offline/Offline.h"
#include "ui/panels/BarManPopup.h"
#include "ui/panels/ChefPopup.h"
#include "ui/panels/UpgradePanels.h"
#include "ui/rewards/RewardButtons.h"
#include "ui/widgets/TimeUtil.h"
#include "ui/redpoint/MainScreenRedPoints.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tv/TVDialogs.h"
#include "ui/tv/TVMoneyPanel.h"
#include "ui/tv/TVRemote.h"
#include "ui/tutorial/TutorialSteps.h"
#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/ads/AdsModule.h"
#include "client/NativeModule.h"

namespace app {
namespace {

constexpr double kStatusSeconds = 60;  // one status line per game minute
constexpr int kTVWidth = 1920, kTVHeight = 1080;
constexpr int kTVColumnWidth = 608;  // the portrait game's width on a 1080-high screen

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
  PrepareSave();
  // Before the first "Menu": the platform client's modules reach the services from their start.
  GameClient::PexaCenter::SetServicesOverride(
      Startup::ChooseServices(options.services(), std::getenv(Startup::kServicesVariable)));
  _world.RegisterScene(std::string(game::MenuScene::kName), [this](engine::World& world) { BuildMenu(world); });
  _world.LoadScene(std::string(game::MenuScene::kName));
}

void GameSession::BuildMenu(engine::World& world) {
  _platform.BeforeMenu();
  _counters.clear();
  _controller = &game::MenuScene::Build(world);
  world.CreateObject("AudioManager").AddComponent<ui::AudioManager>();
  // The boot of the scene's interface module: language, texts, the platform client.
  world.CreateObject("NativeBackPress").AddComponent<GameClient::NativeBackPress>();
  GameClient::ModMenuBoot::forceTVMode = _options.tv();
  GameClient::ModMenuBoot::Create(world);
  ui::SettingsPlatform::Install(world, std::make_shared<GameClient::ClientSettings>());
  ui::UITemplates::Register(world);  // the settings control may look for "UI/SettingPopup" first
  // Every reward of the game plays its video through the ads module.
  _controller->UpgradeServices().SetRewardedVideo(GameClient::RewardedVideoAds::Shared());
  _controller->UpgradeServices().SetStatReporter(GameClient::RewardedVideoAds::Statistics());
  if (_options.tryAds()) AdTrial::Build(world);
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
  PlaceCamera();
  // The headless player buys through the upgrade service and never taps, and nothing is
  // drawn: the main screen, its panels and red points would only follow every coin for
  // nobody, and the first-run tutorial would look up its target every frame of the run.
  if (_options.autoplay()) return;
  ui::MainScreenLinks links = MainScreenLinks();
  links.television = TVMode();
  ui::MainScreen& screen = ui::MainScreen::Build(world, *_controller, *world.Find("Main Camera"), links);
  ui::UpgradePanels& panels = ui::UpgradePanels::Attach(screen);
  ui::MainScreenRedPoints::Attach(screen, *_controller);
  BuildRewards(world, screen, panels, links);
  ui::Tutorial::Build(world, *_controller, ui::TutorialSteps::ForGame(world, *_controller));
  if (!TVMode()) return;
  ui::TVDialogs::Span(world);
  ui::TVMoneyPanel::Build(screen, *_controller);
  ui::TVRemote::Build(screen, [] {
    GameClient::Client* client = GameClient::Client::Ins();
    if (client && client->Native) client->Native->Quit();
  });
}

bool GameSession::TVMode() const {
  const GameClient::Client* client = GameClient::Client::Ins();
  return _options.tv() || (client && client->Config && client->Config->TVMode);
}

// The controller of the main screen with the offline earnings, the gift and shake offers,
// and the idle interstitials at the client configuration's pace.
void GameSession::BuildRewards(engine::World& world, ui::MainScreen& screen, ui::UpgradePanels& panels,
                               const ui::MainScreenLinks& links) {
  ui::UIControllerLinks controllerLinks;
  controllerLinks.video = links.video;
  controllerLinks.stats = links.stats;
  controllerLinks.openChefPanel = [&world](const std::string& id, int index) { ui::ChefPopup::Show(world, id, index); };
  controllerLinks.openBarManPanel = [&world](const std::string& id) { ui::BarManPopup::Show(world, id); };
  engine::Ref<ui::UpgradePanels> lists(&panels);
  controllerLinks.bindLists = [lists](game::Restaurant& restaurant) {
    if (ui::UpgradePanels* p = lists.get()) p->Show(restaurant);
  };
  ui::UIController& controller = ui::UIController::Build(world, *_controller, screen, std::move(controllerLinks));
  ui::RewardButtons::Build(world, *_controller, controller, links.video, links.stats);
  auto& ads = world.CreateObject("AdController").AddComponent<ui::AdController>();
  ads.showInterstitial = links.showInterstitial;
  ads.noTouchTimer = [] {
    GameClient::Client* client = GameClient::Client::Ins();
    return client && client->Config ? client->Config->notouch_ad_timer : ui::AdController::kDefaultTime;
  };
  ads.noTouchRate = [] {
    GameClient::Client* client = GameClient::Client::Ins();
    return client && client->Config ? client->Config->notouch_ad_rate : ui::AdController::kDefaultRate;
  };
}

GameSession::~GameSession() {
  Stop();
  GameClient::AdPictures::UseAtlas(nullptr);  // the atlas goes with the graphics
}

void GameSession::PrepareSave() {
  if (_options.seedGiven()) engine::Random::Seed(_options.seed());
  if (_options.maxOut()) {
    try {
      game::MaxedSave::Write();
    } catch (const std::exception& e) {
      engine::Log::Error("the maxed save could not be written (", e.what(), "); playing the save as it is");
    }
  }
  // As if the player had left the game that long ago (the offline earnings read it).
  if (_options.offlineSeconds() >= 0)
    foundation::PrefsAES::SetLong(ui::Offline::kLastActiveKey, ui::TimeUtil::Timestamp() - _options.offlineSeconds());
  // For tests and development: counts the tutorial as played, so stored restaurants are
  // restored. The frame benchmark times the main screen, not the tutorial's overlay over it.
  if (_options.skipTutorial() || _options.benchFrames() > 0)
    foundation::PrefsAES::SetBool(game::GameController::kFinishTutorialKey, true);
}

void GameSession::Stop() {
  _world.Quit();  // components hear it, and the store writes everything out
}

// The platform behind the main screen: the ads module's videos and interstitials, and the
// client configuration's share of restaurant purchases followed by one.
ui::MainScreenLinks GameSession::MainScreenLinks() {
  ui::MainScreenLinks links;
  links.video = GameClient::RewardedVideoAds::Shared();
  links.stats = GameClient::RewardedVideoAds::Statistics();
  links.showInterstitial = [](std::function<void()> start, std::function<void()> finish) {
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client || !client->Ads) return;
    client->Ads->ShowInter("", [start](const auto&) { start(); }, [finish](const auto&) { finish(); });
  };
  links.unlockAdRate = [] {
    GameClient::Client* client = GameClient::Client::Ins();
    return client && client->Config ? client->Config->unlock_restaurant_ad_rate
                                    : ui::RestaurantUnlockButton::kDefaultAdRate;
  };
  return links;
}

bool GameSession::StartScript(std::ostream& out) {
  Script script = Script::Load(_options.script());
  if (!script.ok()) {
    out << "bistro: " << _options.script() << ": " << script.error() << "\n";
    return false;
  }
  engine::GameObject& object = _world.CreateObject("ScriptRunner");
  _world.DontDestroyOnLoad(object);  // a restart goes on with the same script
  ScriptRunner& runner = object.AddComponent<ScriptRunner>();
  runner.script = std::move(script);
  runner.screenshot = [this](const std::string& file) { return _graphics->SaveScreenshot(file); };
  _script = &runner;
  return true;
}

bool GameSession::ScriptOver() const {
  return _script && (_script->failed() || (!_options.secondsGiven() && _script->finished()));
}

bool GameSession::ReportScript(std::ostream& out) const {
  if (!_script) return true;
  if (_script->failed()) {
    out << "bistro: " << _options.script() << ": " << _script->error() << "\n";
    return false;
  }
  if (!_script->finished()) out << "bistro: the run ended before the script did\n";
  return true;
}

void GameSession::PlaceCamera() {
  engine::GameObject& camera = _world.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>();
  const int index = ViewIndex(_options.view(), std::cerr);
  camera.transform().SetLocalPosition({0, game::RestaurantLayout::RestaurantY(index), -10});
  for (std::size_t i = 0; i < _controller->restaurants.size(); ++i)
    _controller->restaurants[i]->SetRenderActive(static_cast<int>(i) == index);
}

int GameSession::Run(std::ostream& out) { return Open(out) ? RunOpened(out) : 1; }

bool GameSession::Open(std::ostream& out) {
  if (!_controller) {
    out << "bistro: the game scene could not be built (see the log)\n";
    return false;
  }
  if (_graphics) return true;
  engine::GraphicsOptions graphics;
  graphics.headless = _options.headless() || _options.benchFrames() > 0;
  graphics.art = &game::ArtCatalog::Book();
  graphics.rememberWindow = true;
  graphics.fullscreen = _options.fullscreen();
  if (TVMode()) {
    // A television: a 1920 x 1080 window with the portrait game in the middle of it, and
    // pictures of the whole window (the side panels too) at the television's own density.
    graphics.rememberWindow = false;
    graphics.screenshotsAsWindow = true;
    graphics.width = kTVColumnWidth;
    graphics.height = kTVHeight;
    graphics.windowWidth = kTVWidth;
    graphics.windowHeight = kTVHeight;
  }
  // Without a display the video library would open an invisible window that never closes.
  const bool noDisplay = !graphics.headless && !_options.window() && !engine::Window::DisplayAvailable();
  if (noDisplay) {
    graphics.headless = true;
    if (!_options.quiet()) out << "bistro: no display found; running headless (--window opens one anyway)\n";
  }
  _graphics = std::make_unique<engine::Graphics>(_world, graphics);
  _textLanguage = std::make_unique<TextLanguage>(_graphics->text());
  if (!_options.script().empty() && !StartScript(out)) return false;
  GameClient::AdPictures::UseAtlasFrom([graphics = _graphics.get()] { return &graphics->art(); });
  PlaceCamera();
  for (const std::string& path : _options.show()) ui::ModMenu::Of(_world).Overlay({path});
  return true;
}

int GameSession::RunOpened(std::ostream& out) {
  if (_options.benchFrames() > 0) return RunBench(out);
  if (_graphics->windowed()) return RunWindowed(out);
  if (_options.secondsGiven()) return RunHeadless(out, Length::Given);
  // A window that could not open counts as no display: the run ends by itself.
  return RunHeadless(out, _options.headless() ? Length::UntilInterrupted : Length::NoDisplayDefault);
}

int GameSession::RunWindowed(std::ostream& out) {
  engine::AudioDevice::Open();
  engine::Subscription muteWhilePaused =
      _world.OnApplicationPause().Subscribe([](bool paused) { engine::AudioDevice::PauseAll(paused); });
  engine::RealTimeDriver driver(_world);
  driver.Run(
      [this] {
        const bool open = _graphics->PollEvents();
        engine::Window* window = _graphics->window();
        // A minimised window is the desktop's way of sending the game to the background.
        if (window) _world.SetApplicationPaused(window->minimized());
        if (window && window->TakeScreenshotRequest()) SaveDesktopScreenshot();
        // The close control, Ctrl-Q and the host's quit all end here: World::Quit writes the
        // stores once, and a close repeated while it writes finds the quit under way.
        if (!open) _world.Quit();
        return open && !ScriptOver();
      },
      _options.secondsGiven() ? _options.seconds() : 0);
  if (!ReportScript(out)) return 1;
  if (!_options.screenshot().empty() && !WriteScreenshot(out)) return 1;
  WriteReport(out);
  return 0;
}

void GameSession::SaveDesktopScreenshot() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char name[40];
  std::strftime(name, sizeof name, "bistro-%Y%m%d-%H%M%S.png", &local);
  const std::filesystem::path path = host::PhotoSaver(host::PhotoSaver::DefaultFolder()).FreePath(name);
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  const bool saved = !error && _graphics->SaveScreenshot(path);
  if (!saved) engine::Log::Error("the screenshot could not be written to ", path.string());
  ui::CommonTip::Show(_world, saved ? foundation::LocalizedUtil::T(foundation::LString::screenshot_saved, path.string())
                                    : foundation::LocalizedUtil::T(foundation::LString::screenshot_failed));
}

int GameSession::RunHeadless(std::ostream& out, Length length) {
  const double seconds = length == Length::Given ? _options.seconds() : CommandLine::kDefaultSeconds;
  const auto frames = static_cast<std::uint64_t>(std::max(0.0, std::round(seconds / kFrameSeconds)));
  // A script without --seconds runs until it is done.
  const bool endless = length == Length::UntilInterrupted || (_script && !_options.secondsGiven());
  const InterruptWatch interrupts;
  WriteStoresOnWallClock();  // the frames run as fast as they can
  double nextStatus = _world.time().time() + kStatusSeconds;
  for (std::uint64_t frame = 0; (endless || frame < frames) && !interrupts.requested() && !_world.quitRequested() &&
                                   !ScriptOver();
       ++frame) {
    _world.Step(kFrameSeconds);
    if (_world.time().time() + engine::kTimeEpsilon < nextStatus) continue;
    nextStatus += kStatusSeconds;
    if (!_options.quiet()) WriteStatus(out);
  }
  FinishRequests();
  if (!ReportScript(out)) return 1;
  if (!_options.screenshot().empty() && !WriteScreenshot(out)) return 1;
  WriteReport(out);
  return 0;
}

// The busiest scene: the viewed restaurant fully open and full of customers, then timed.
game::Restaurant& GameSession::MakeBusiest(std::ostream& out) {
  game::Restaurant& busy = *_controller->restaurants[static_cast<std::size_t>(ViewIndex(_options.view(), out))];
  if (busy.IsLock()) busy.Unlock();
  for (int i = 0; i < game::Restaurant::kCookHearthCount; ++i)
    if (!busy.GetCookHearthByIndex(i).IsUnlocked()) busy.GetCookHearthByIndex(i).Unlock();
  if (!busy.Bar().IsUnlocked()) busy.Bar().Unlock();
  for (const auto& seat : busy.AllSeats())
    if (seat->SeatState() == game::SeatState::Lock) seat->UnLock();
  busy.SetSpeedLevel(std::max(busy.SpeedLevel(), 5));
  RunFixed(60);  // let the customers come in and sit down
  return busy;
}

int GameSession::RunBench(std::ostream& out) {
  MakeBusiest(out);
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

void GameSession::WriteStoresOnWallClock() {
  _prefsLoop.SetClock(engine::PreferenceStoreLoop::WallSeconds);
  _settingsLoop.SetClock(engine::PreferenceStoreLoop::WallSeconds);
}

// Until the time is up, or the game quits (the host's quit).
void GameSession::RunFixed(double seconds, float frameSeconds) {
  engine::FixedStepDriver driver(_world, frameSeconds);
  const long long frames = std::llround(seconds / static_cast<double>(frameSeconds));
  for (long long frame = 0; frame < frames && !_world.quitRequested(); ++frame) driver.RunFrames(1);
}

void GameSession::WriteStatus(std::ostream& out) const {
  using game::CurrencyTool;
  const auto minute = static_cast<long>(std::floor((_world.time().time() + engine::kTimeEpsilon) / kStatusSeconds));
  out << "minute " << minute << ": balance "
      << CurrencyTool::CurrencyFormat(_controller->MoneyServices().Value(), "F1", true);
  for (const auto& r : _controller->restaurants) {
    if (r->IsLock()) continue;
    int open = 0, held = 0;
    for (const auto& seat : r->AllSeats()) {
      if (seat->SeatState() != game::SeatState::Unlock) continue;
      ++open;
      held += seat->OwnClient() != nullptr ? 1 : 0;
    }
    out << " | " << r->ID << ": speed " << r->SpeedLevel() << ", seats " << open << " open " << held << " held, "
        << r->clientFactory->ActiveClients().size() << " customers, "
        << CurrencyTool::CurrencyFormat(r->SecondRate(), "F1", true) << "/s";
  }
  out << "\n";
}

void GameSession::FinishRequests() {
  engine::WebRequests& requests = engine::WebRequests::Of(_world);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kFinishMilliseconds);
  while (requests.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
    requests.WaitForActivity(50);
    requests.Poll();
  }
}

void GameSession::WriteServicesReport(std::ostream& out) const {
  using GameClient::PexaCenter;
  const GameClient::PexaFiles files(engine::DataDirectory::Path());
  int waiting = 0;
  for (std::int64_t number : files.LogFiles()) waiting += files.ReadArray(files.LogFile(number))->Count();
  const std::string address = PexaCenter::BaseAddress();
  out << "  service platform: " << (address.empty() ? "offline" : address) << ", session " << PexaCenter::SessionID()
      << ", " << waiting << " log entries waiting, remote configuration "
      << (PexaCenter::Config()->Count() > 0 ? "received" : "not received") << "\n";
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
  WriteServicesReport(out);
}

}  // namespace app
