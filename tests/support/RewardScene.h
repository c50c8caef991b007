// The shipped "Menu" scene with the main screen, the UI controller with its offline
// earnings and the reward offers, on a wall clock and a rewarded video the test controls:
// the first restaurant open, 10000 in hand, the tutorial finished unless asked otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/ui/UIModule.h"
#include "foundation/json/JObject.h"
#include "foundation/prefs/PrefsAES.h"
#include "game/GameController.h"
#include "game/data/ads/RewardedVideo.h"
#include "game/data/stats/StatReporter.h"
#include "game/scene/MenuScene.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedPreferenceStore.h"
#include "ui/ModMenu.h"
#include "ui/controller/UIController.h"
#include "ui/main/MainScreen.h"
#include "ui/offline/Offline.h"
#include "ui/rewards/RewardButtons.h"

namespace test {

struct RecordedStats : game::StatReporter {
  void Trigger(std::string_view id, const Params& params) override { events.push_back({std::string(id), params}); }
  std::vector<std::pair<std::string, Params>> events;
};

// A video the test finishes by hand with the result it chooses.
struct HandVideo : game::RewardedVideo {
  bool ready = true;
  int shown = 0;
  std::vector<std::string> tips;
  ResultHandler finish;

  void Finish(const char* resultJson) {
    ResultHandler handler = std::move(finish);
    if (handler) handler(foundation::JObject::Parse(resultJson));
  }

 protected:
  bool IsVideoReady() override { return ready; }
  void ShowVideo(ResultHandler onStart, ResultHandler onFinish) override {
    ++shown;
    onStart(foundation::JObject::Parse("{}"));
    finish = std::move(onFinish);
  }
  void ShowTip(const std::string& text) override { tips.push_back(text); }
};

class RewardScene {
 public:
  static constexpr std::int64_t kNow = 1'800'000'000;

  // awaySeconds: how long ago the player was last active (none: never stored).
  explicit RewardScene(std::int64_t awaySeconds = -1, bool tutorialDone = true) {
    if (awaySeconds >= 0) foundation::PrefsAES::SetLong(ui::Offline::kLastActiveKey, kNow - awaySeconds);
    foundation::PrefsAES::SetBool(game::GameController::kFinishTutorialKey, tutorialDone);
    controller = &game::MenuScene::Build(world);
    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>();
    screen = &ui::MainScreen::Build(world, *controller, camera, {});
    ui::UIControllerLinks links;
    links.video = video;
    links.stats = stats;
    links.clock = [this] { return now; };
    uiController = &ui::UIController::Build(world, *controller, *screen, std::move(links));
    rewards = ui::RewardButtons::Build(world, *controller, *uiController, video, stats);
  }

  double Money() { return controller->MoneyServices().Value(); }
  void Run(double seconds) { driver.RunFor(seconds); }
  engine::GameObject* TopDialog() { return ui::ModMenu::Of(world).Top(); }

  ScopedLanguage language{foundation::LanguageEnum::en};
  ScopedPreferenceStore store;
  engine::World world;
  engine::FixedStepDriver driver{world};
  std::int64_t now = kNow;
  std::shared_ptr<HandVideo> video = std::make_shared<HandVideo>();
  std::shared_ptr<RecordedStats> stats = std::make_shared<RecordedStats>();
  game::GameController* controller = nullptr;
  ui::MainScreen* screen = nullptr;
  ui::UIController* uiController = nullptr;
  ui::RewardButtons rewards;
};

}  // namespace test
