// The game scene with its main screen, on a fresh store, and a rewarded video the test
// decides about.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/time/FixedStepDriver.h"
#include "foundation/json/JObject.h"
#include "foundation/localization/Localization.h"
#include "foundation/values/ESDouble.h"
#include "game/GameController.h"
#include "game/data/ads/RewardedVideo.h"
#include "game/data/money/MoneyServices.h"
#include "game/scene/MenuScene.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedPreferenceStore.h"
#include "ui/main/MainScreen.h"

namespace ui::test {

// Both handlers run inside ShowVideo, so the outcome is settled when the call that asked for the
// video returns. Set ready and rewarded before that call; shown and tips count what happened.
class FakeVideo : public game::RewardedVideo {
 public:
  bool ready = true;
  bool rewarded = true;
  int shown = 0;
  int tips = 0;

 protected:
  bool IsVideoReady() override { return ready; }
  void ShowVideo(ResultHandler onStart, ResultHandler onFinish) override {
    ++shown;
    onStart(nullptr);
    onFinish(foundation::JObject::Parse(rewarded ? R"({"Status":true})" : R"({"Status":false})"));
  }
  void ShowTip(const std::string&) override { ++tips; }
};

// Members are built in the order they are declared: the language and the store exist before the
// world and outlive it, and the loop needs the world. The three pointers stay null until a test
// calls Build.
class MainScreenFixture : public testing::Test {
 protected:
  MainScreen& Build(double money = -1) {
    // Written before the scene is built, so that the scene starts with it. A negative amount
    // writes nothing and leaves the fresh store's default; 0 is a real balance.
    if (money >= 0) foundation::ESDouble(game::MoneyServices::MoneyKey, 0, true).Value(money);
    controller = &game::MenuScene::Build(world);
    camera = &world.CreateObject("Main Camera");
    camera->AddComponent<engine::Camera>();
    MainScreenLinks links;
    links.video = video;
    links.showInterstitial = [this](auto start, auto finish) {
      ++interstitials;
      start();
      finish();
    };
    // Read through this at each call, so a test can change adRate after Build.
    links.unlockAdRate = [this] { return adRate; };
    screen = &MainScreen::Build(world, *controller, *camera, links);
    loop.RunFrames(2);
    return *screen;
  }
  float CameraY() const { return camera->transform().position().y; }

  ::test::ScopedLanguage language{foundation::LanguageEnum::en};
  ::test::ScopedPreferenceStore store;
  engine::World world;
  engine::FixedStepDriver loop{world};
  game::GameController* controller = nullptr;
  engine::GameObject* camera = nullptr;
  MainScreen* screen = nullptr;
  std::shared_ptr<FakeVideo> video = std::make_shared<FakeVideo>();
  int interstitials = 0;
  float adRate = 0;
};

}  // namespace ui::test
