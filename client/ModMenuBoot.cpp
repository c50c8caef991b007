/*
 * Starts the game's services in a fixed order and later handles update checks. Awake leads to
 * Boot, which sets the language, loads the texts, creates the client and prepares the updater; the
 * client's Init then calls back into OnClientReady. When the game returns from a pause,
 * CheckUpdateIfNeed may ask the updater, which answers through the listener methods. Those methods
 * share passUpdateTime, which spaces the checks, and hasPatch, which remembers that a restart is
 * due.
 */
#include "client/ModMenuBoot.h"

#include <array>
#include <chrono>
#include <exception>

#include "client/ads/AdsModule.h"
#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/LoginModule.h"
#include "client/NativeModule.h"
#include "client/NotificationModule.h"
#include "client/UpdateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/localization/Localization.h"
#include "foundation/prefs/PrefsAES.h"
#include "ui/ModMenu.h"

namespace GameClient {

using foundation::LanguageEnum;
using foundation::Localization;

// While this is 0, a return from a pause starts no check; the first OnPassUpdate opens that path.
std::int64_t ModMenuBoot::passUpdateTime = 0;
bool ModMenuBoot::forceTVMode = false;

namespace {

// A static inside a function is built on first use, so the clock can be set or read at any point
// of the program's start.
std::function<std::int64_t()>& Clock() {
  static std::function<std::int64_t()> clock;
  return clock;
}

constexpr std::array<LanguageEnum, 5> kSupported = {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en,
                                                    LanguageEnum::jp, LanguageEnum::kr};

// An unreadable, empty or unknown setting gives nullopt rather than an error, so ChooseLanguage
// goes on to the system's language.
std::optional<LanguageEnum> StoredLanguage() {
  std::string stored;
  try {
    stored = foundation::PrefsAES::GetString(ModMenuBoot::kLanguageKey, "");
  } catch (const std::exception& e) {
    engine::Log::Warning("[Boot] the stored language is unreadable (", e.what(), ")");
    return std::nullopt;
  }
  if (stored.empty()) return std::nullopt;
  const std::optional<LanguageEnum> parsed = foundation::ParseLanguageEnum(stored, true);
  if (!parsed || *parsed == LanguageEnum::unkonwn) {
    engine::Log::Warning("[Boot] the stored language ", engine::Log::Quote(stored), " names no language");
    return std::nullopt;
  }
  return parsed;
}

LanguageEnum SystemLanguage() {
  LanguageEnum system = LanguageEnum::unkonwn;
  try {
    system = Localization::SystemLang();
  } catch (const std::exception& e) {
    engine::Log::Warning("[Boot] the language file is unreadable (", e.what(), ")");
    system = Localization::DeviceLanguage();
  }
  // The list limits the system's language only; a stored language or the option passes without
  // this test.
  for (LanguageEnum supported : kSupported)
    if (supported == system) return system;
  return LanguageEnum::en;
}

}  // namespace

std::int64_t ModMenuBoot::Now() {
  if (Clock()) return Clock()();
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void ModMenuBoot::SetClock(std::function<std::int64_t()> clock) { Clock() = std::move(clock); }

ModMenuBoot& ModMenuBoot::Create(engine::World& world) {
  // The boot sits on the interface module's own object, so that "ModMenu" names one object.
  return ui::ModMenu::Of(world).gameObject().AddComponent<ModMenuBoot>();
}

LanguageEnum ModMenuBoot::ChooseLanguage() {
  if (const auto option = Localization::LanguageOption()) return *option;
  if (const auto stored = StoredLanguage()) return *stored;
  return SystemLanguage();
}

void ModMenuBoot::Awake() {
  ui::ModMenu::Of(world());  // the interface framework's own set-up first
  Boot();
}

void ModMenuBoot::Boot() {
  const LanguageEnum language = ChooseLanguage();
  Localization::Init(language);
  engine::Log::Info("[Boot] 1. language ", foundation::ToString(language));
  foundation::LocalizedDict::Ins().UnLoad();  // a restart loads them afresh
  // Both tables share one try: when the first load throws, the second is skipped and the boot
  // still goes on.
  try {
    foundation::LString::Load_OrvoText();
    foundation::LString::Load_ScriptText();
    engine::Log::Info("[Boot] 2. text tables loaded");
  } catch (const std::exception& e) {
    engine::Log::Error("[Boot] 2. a text table is broken (", e.what(), "); its keys show as themselves");
  }
  Client* client = nullptr;
  try {
    client = &Client::Create(world());
    // The flag can only switch television mode on, never off. It is applied before client->Init,
    // so code started from there already sees it.
    if (forceTVMode && client->Config) client->Config->TVMode = true;
    engine::Log::Info("[Boot] 3. platform client created");
    UpdateManager::Ins().Init(client->Config->VersionCode, false);
    engine::Log::Info("[Boot] 4. patch updater prepared, switched off");
    // Init's callback may come after this component is destroyed. The Ref then gives null and
    // nothing is called, where a captured raw pointer would dangle.
    engine::Ref<ModMenuBoot> self(this);
    client->Init([self] {
      if (ModMenuBoot* boot = self.get()) boot->OnClientReady();
    });
  } catch (const std::exception& e) {
    engine::Log::Error("[Boot] the platform client could not start (", e.what(), "); the game plays without the host");
  }
}

void ModMenuBoot::OnClientReady() {
  Client& client = *Client::Ins();
  client.Ads->ShowBanner("");
  auto reminder = std::make_shared<NotificationInfo>();
  // Needs the text tables from step 2 of Boot; title and message carry the same text.
  reminder->Title = reminder->Message = foundation::LocalizedUtil::T("notification");
  reminder->Time = NotificationTime{20, 0, 0, 0};
  client.Notification->AddRepeat(reminder);
  engine::Log::Info("[Boot] 5. client ready: banner shown, daily reminder at 20:00 added");
  // The account service with no login yet: the account dialog opens once, at the start.
  if (client.Login->UsesAccountService() && !client.Login->LoginData) {
    engine::Log::Info("[Boot] 6. no account login yet: the account dialog opens");
    client.Login->Login(false, [](foundation::JRef<foundation::JObject> data) {
      engine::Log::Info("[Boot] account dialog closed ", data ? "logged in" : "without a login");
    });
  }
}

void ModMenuBoot::OnApplicationPause(bool paused) {
  if (!paused && passUpdateTime != 0 && Client::IsInited()) CheckUpdateIfNeed();
}

void ModMenuBoot::CheckUpdateIfNeed() {
  // The gap must exceed the interval: after a pass at 1000, a call at 11800 returns and one at
  // 11801 checks. With passUpdateTime still 0 a direct call goes ahead, since the gap is then the
  // whole Unix time.
  if (Now() - passUpdateTime <= kCheckInterval) return;
  Client* client = Client::Ins();
  if (client == nullptr) return;
  foundation::JRef<foundation::JObject> custom = foundation::JObject::New();
  custom->Add("appId", client->Config->PexaAppID);
  custom->Add("pkgType", client->Native->GetPkgType());
  custom->Add("udid", client->Native->GetDeviceID());
  // The updater receives this as its listener, which is why OnDestroy has to withdraw it.
  UpdateManager::Ins().CheckUpdate(client->Config->CheckUpdateURL.value_or(""), custom, this);
}

void ModMenuBoot::OnPassUpdate() {
  // hasPatch is 1 once a patch was found. It then becomes 2 and is cleared within this same call,
  // before the restart. With no patch found it is 0, and only the time is recorded.
  passUpdateTime = Now();
  if (hasPatch == 1) hasPatch = 2;
  if (hasPatch == 2) {
    hasPatch = 0;
    if (Client* client = Client::Ins()) client->RestartGame();
  }
}

void ModMenuBoot::OnFindMainUpdate(const foundation::JRef<foundation::JObject>&) { UpdateManager::Ins().GoToMainUpdate(); }

void ModMenuBoot::OnFindPatchUpdate(const foundation::JRef<foundation::JObject>& info, long long size) {
  engine::Log::Info("Find patch: ", info ? info->ToString() : "null", ", ", size);
  // Set before the updater is told to go on, so that a pass reported during that call already
  // leads to the restart.
  hasPatch = 1;
  UpdateManager::Ins().GotoPatchUpdate();
}

// Leaves passUpdateTime as it was, so a failed check does not start a new waiting interval.
void ModMenuBoot::OnError(const std::string& error) { engine::Log::Error("热更新出错: ", error); }

void ModMenuBoot::OnDestroy() {
  // The updater outlives this component, and would otherwise report to a destroyed listener.
  UpdateManager::Ins().ForgetListener(this);
  foundation::LocalizedDict::Ins().UnLoad();
}

}  // namespace GameClient
