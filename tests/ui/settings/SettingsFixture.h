// A world for the settings screens: the scene's audio manager over a fresh settings store,
// English texts loaded as the game loads them, a data directory of its own (for the
// language choice), and a platform the test controls.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/event/Event.h"
#include "engine/platform/DataDirectory.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "support/ScopedPlainPreferenceStore.h"
#include "support/ScratchDirectory.h"
#include "ui/ModMenu.h"
#include "ui/audio/AudioManager.h"
#include "ui/settings/LanguageSwitch.h"
#include "ui/settings/SettingsPlatform.h"

namespace ui {

// A platform whose configuration the test sets and whose host calls it records.
class FakeSettingsPlatform : public SettingsPlatform {
 public:
  bool feedback = false;
  bool moreGame = false;
  float adRate = 0;
  engine::Event<> changed;
  std::vector<std::string> calls;
  std::function<void()> interStart, interFinish;

  bool SupportFeedback() const override { return feedback; }
  bool SupportMoreGame() const override { return moreGame; }
  std::string Version() const override { return "1.2.3"; }
  float SettingAdRate() const override { return adRate; }
  engine::Subscription OnConfigChange(std::function<void()> onChange) override { return changed.Subscribe(std::move(onChange)); }
  void ShowInter(std::function<void()> start, std::function<void()> finish) override {
    calls.push_back("inter");
    interStart = std::move(start);
    interFinish = std::move(finish);
  }
  void OpenFeedback() override { calls.push_back("feedback"); }
  void MoreGame() override { calls.push_back("moreGame"); }
  void ConnectSNS(std::string_view network) override { calls.push_back("sns " + std::string(network)); }
};

class SettingsFixture : public ::testing::Test {
 protected:
  SettingsFixture() : _previousData(engine::DataDirectory::Path()) {
    engine::DataDirectory::Set(data.Path());
    LanguageSwitch::Switch(foundation::LanguageEnum::en);
    SettingsPlatform::Install(world, platform);
  }
  ~SettingsFixture() override {
    foundation::LocalizedDict::Ins().UnLoad();
    foundation::Localization::SetLanguage(foundation::LanguageEnum::unkonwn);
    engine::DataDirectory::Set(_previousData);
  }

  // The scene's audio manager over what the store holds now, and a frame for its start.
  AudioManager& MakeAudio() {
    AudioManager& audio = world.CreateObject("AudioManager").AddComponent<AudioManager>();
    Frames(1);
    return audio;
  }
  engine::UIModule& Menu() { return ModMenu::Of(world); }
  void Frames(int count) { loop.RunFrames(static_cast<std::uint64_t>(count)); }
  // The text of the label at path under the top dialog.
  static std::string TextAt(engine::GameObject& dialog, std::string_view path) {
    engine::GameObject* o = dialog.Find(path);
    auto* label = o ? o->GetComponent<engine::UIText>() : nullptr;
    return label ? label->content() : "<no label at " + std::string(path) + ">";
  }

  test::ScopedPlainPreferenceStore settings;
  test::ScratchDirectory data;

 private:
  std::filesystem::path _previousData;

 protected:
  engine::LogCapture log;
  engine::World world;
  engine::FixedStepDriver loop{world, 1.0f / 60.0f};
  std::shared_ptr<FakeSettingsPlatform> platform = std::make_shared<FakeSettingsPlatform>();
};

}  // namespace ui
