// The boot side of the "Menu" scene's interface module (ui::ModMenu is its dialog stack):
// when made it chooses the language, loads the text tables, creates the platform client,
// prepares the patch updater switched off and initialises the client; once the client is
// ready it shows the banner and adds the daily reminder. It listens to the updater: a
// check when the game comes back (at most once per three hours after a passed one) and a
// restart after a patch. It lives in the client layer because it starts the client.
#pragma once

#include <cstdint>
#include <memory>

#include "client/IUpdateListener.h"
#include "engine/core/Component.h"
#include "foundation/localization/LanguageEnum.h"

namespace engine {
class World;
}

namespace GameClient {

class ModMenuBoot : public engine::Component, public IUpdateListener {
 public:
  static constexpr const char* kObjectName = "ModMenu";
  static constexpr std::int64_t kCheckInterval = 10800;
  static constexpr const char* kLanguageKey = "lang";

  // The object "ModMenu" with the boot on it; the boot runs as it is added.
  static ModMenuBoot& Create(engine::World& world);

  // The language of the start: --lang, else the stored "lang" (any language), else the
  // system's when it is one of zh, zht, en, jp and kr, else en.
  static foundation::LanguageEnum ChooseLanguage();

  // When the last update check passed (Unix seconds; 0: never). Outlives a restart.
  static std::int64_t passUpdateTime;
  // Television mode whatever the configuration says (the program's --tv).
  static bool forceTVMode;
  int hasPatch = 0;

  void CheckUpdateIfNeed();

  void OnPassUpdate() override;
  void OnFindMainUpdate(const foundation::JRef<foundation::JObject>& info) override;
  void OnFindPatchUpdate(const foundation::JRef<foundation::JObject>& info, long long size) override;
  void OnError(const std::string& error) override;

  // Unix seconds; tests replace the clock (an empty function restores it).
  static std::int64_t Now();
  static void SetClock(std::function<std::int64_t()> clock);

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void Boot();
  void OnClientReady();
};

}  // namespace GameClient
